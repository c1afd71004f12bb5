/*
 * Runs the results command. It parses a file name and optional life-cycle overrides, opens the
 * project and writes the overrides into the project's life-cycle inputs. It then streams a JSON
 * document to stdout. The head object (file, project part, empty systems array) is indented once
 * and its closing empty array is cut off. Each system's object is then built and written on its
 * own, so the whole document is never held in memory.
 */
#include "cli/CliProjectCommands.h"
#include "cli/CliResultsJson.h"

#include "cli/CliCommands.h"
#include "cli/CliJsonWriter.h"
#include "report/results/ProjectResultRun.h"

#include "data/ProjectDataStartup.h"
#include "data/ProjectLifeCycleInputs.h"
#include "data/ProjectSession.h"

#include <QJsonArray>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The file and the life-cycle inputs that replace the project's for a what-if.
struct TResultsArguments {
  QString file;
  std::optional<int> period;
  std::optional<double> discount;
  std::optional<double> escalation;
};

std::optional<double> NumberIn(const QString& text, double minimum, double maximum) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value) || value < minimum || value > maximum) return std::nullopt;
  return value;
}

// Exactly one non-option argument is the file. A second one, an option with no value after it, an
// unknown option or a value out of range fails the whole parse. A repeated option is accepted and
// its last value wins. The word after an option is always taken as its value, even when it starts
// with "--".
std::optional<TResultsArguments> ParseResultsArguments(const QStringList& args) {
  using L = TLifeCycleInputs;
  TResultsArguments parsed;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args.at(i);
    if (!arg.startsWith(u"--"_s)) {
      if (!parsed.file.isEmpty()) return std::nullopt;
      parsed.file = arg;
      continue;
    }
    if (i + 1 >= args.size()) return std::nullopt;
    const QString& value = args.at(++i);
    if (arg == u"--period"_s) {
      bool ok = false;
      const int years = value.toInt(&ok);
      if (!ok || years < L::MinimumPeriodYears || years > L::MaximumPeriodYears) return std::nullopt;
      parsed.period = years;
    } else if (arg == u"--discount"_s) {
      // The assignment is tested in place: a nullopt from NumberIn rejects the arguments.
      if (!(parsed.discount = NumberIn(value, L::MinimumDiscountPercent, L::MaximumDiscountPercent)))
        return std::nullopt;
    } else if (arg == u"--escalation"_s) {
      if (!(parsed.escalation = NumberIn(value, L::MinimumEscalationPercent, L::MaximumEscalationPercent)))
        return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (parsed.file.isEmpty()) return std::nullopt;
  return parsed;
}

bool WriteOut(const QByteArray& text) {
  return std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout) ==
         static_cast<std::size_t>(text.size());
}

// Writes the document as QJsonDocument indents it, `head` with the systems in place of its
// empty "systems" array, each system written as soon as it is made.
bool WriteResultsDocument(const QJsonObject& head, int systemCount,
                          const std::function<QJsonObject(int)>& system) {
  const QByteArray headText = IndentedJson(head);
  // QJsonObject keeps its keys sorted, so "systems" comes after "file" and "project", and its
  // empty array closes the indented text with exactly this suffix.
  static const QByteArray emptyArrayEnd = QByteArrayLiteral("[\n    ]\n}\n");
  // With no systems, or a head that does not end with the suffix, the head is written unchanged,
  // which is still a whole document with an empty array.
  if (systemCount <= 0 || !headText.endsWith(emptyArrayEnd)) return WriteOut(headText);
  // A head ending in "\"systems\": [\n    ]\n}\n" is written up to "\"systems\": [\n"; each system
  // then follows as an array element.
  if (!WriteOut(headText.chopped(emptyArrayEnd.size()) + "[\n")) return false;
  QByteArray text;
  for (int index = 1; index <= systemCount; ++index) {
    text.clear();
    // Eight spaces put each element's first line at element depth; a comma follows every system
    // but the last.
    text.append(8, ' ');
    AppendIndentedJson(text, system(index), 2);
    text.append(index < systemCount ? ",\n" : "\n");
    if (!WriteOut(text)) return false;
  }
  return WriteOut(QByteArrayLiteral("    ]\n}\n"));
}

}  // namespace

int RunResultsCommand(const QStringList& args) {
  const std::optional<TResultsArguments> parsed = ParseResultsArguments(args);
  if (!parsed) return CliUsageError();
  if (!InitializeProjectData()) return CliSetupError(parsed->file);
  if (!OpenProject(parsed->file)) return 1;
  TProjectResultRun run;
  // The overrides are written in before any JSON is built, so both the project's life cycle and
  // each system's life cycle use them.
  TLifeCycleInputs& lifeCycle = ProjectLifeCycleInputs();
  if (parsed->period) lifeCycle.periodYears = *parsed->period;
  if (parsed->discount) lifeCycle.discountPercent = *parsed->discount;
  if (parsed->escalation) lifeCycle.escalationPercent = *parsed->escalation;
  const QJsonObject head{
      {u"file"_s, parsed->file}, {u"project"_s, ProjectResultsJson()}, {u"systems"_s, QJsonArray()}};
  // A full disk or a closed pipe behind stdout is a failure too, not a silent success.
  if (WriteResultsDocument(head, ProjectSession().SystemCount(),
                           [&run](int index) { return SystemResultsJson(run, index); }) &&
      std::fflush(stdout) == 0)
    return 0;
  // errno is reported for either failure, the fwrite or the fflush.
  PrintCliError(u"stdout"_s, QString::fromLocal8Bit(std::strerror(errno)));
  return 1;
}
