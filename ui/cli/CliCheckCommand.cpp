#include "data/DataMessages.h"
#include "data/ProgramSettings.h"
#include "data/ProjectDataStartup.h"
#include "data/ProjectFileReader.h"
#include "ui/cli/CliCommands.h"

#include <cstdio>

namespace {

// Prints the reader's messages on stderr, one a line, as it shows them.
class TStderrDataMessages final : public TDataMessageSink {
 public:
  void ShowDataMessage(const QString& text, TDataMessageKind) override {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    ++m_count;
  }
  int Count() const { return m_count; }

 private:
  int m_count = 0;
};

}  // namespace

int RunCheckCommand(const QStringList& args) {
  if (args.size() != 1) return CliUsageError();
  TStderrDataMessages messages;
  TDataMessageSink* previous = InstallDataMessages(&messages);
  bool valid = InitializeProjectData();
  if (valid) {
    // The stored settings are in force as at the desktop program's start.
    ProgramSettings().Load_Opt2();
    valid = Read_Project_File(args.constFirst(), ProjectReadCheck);
  }
  InstallDataMessages(previous);
  if (valid) return 0;
  if (messages.Count() == 0) std::fputs("File rejected.\n", stderr);
  return 1;
}
