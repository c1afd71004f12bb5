#include "cli/CliCommands.h"

#include "cli/CliProjectCommands.h"

#include <QtGlobal>

#include <cstdio>

using namespace Qt::StringLiterals;

const char* CliUsage() {
  return "Usage:\n"
         "  wattlore-cli check FILE\n"
         "  wattlore-cli results FILE [--period YEARS] [--discount PERCENT] [--escalation PERCENT]\n"
         "  wattlore-cli report FILE -o OUT [--summary] [--no-system-data] [--no-charts] [--charts LIST]\n"
         "                                  [--life-cycle] [--summary-first]\n"
         "  wattlore-cli save FILE OUT\n"
         "  wattlore-cli import IN.csv OUT [--into EXISTING]\n"
         "  wattlore-cli export FILE OUT.csv|OUT.xlsx\n"
         "  wattlore-cli --help | --version\n";
}

void PrintCliError(const QString& file, const QString& reason) {
  std::fprintf(stderr, "%s: %s\n", file.toLocal8Bit().constData(), reason.toLocal8Bit().constData());
}

void SilenceQtMessages() {
  static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && standard) standard(type, context, text);
  });
}

int CliUsageError() {
  std::fputs(CliUsage(), stderr);
  return 2;
}

int RunCliCommand(const QStringList& args) {
  if (args.isEmpty()) return CliUsageError();
  const QString& command = args.constFirst();
  if (command == u"check"_s) return RunCheckCommand(args.mid(1));
  if (command == u"results"_s) return RunResultsCommand(args.mid(1));
  if (command == u"report"_s) return RunReportCommand(args.mid(1));
  if (command == u"save"_s) return RunSaveCommand(args.mid(1));
  if (command == u"import"_s) return RunImportCommand(args.mid(1));
  if (command == u"export"_s) return RunExportCommand(args.mid(1));
  return CliUsageError();
}
