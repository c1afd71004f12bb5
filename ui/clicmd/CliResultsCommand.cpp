/*
 * Prints a project's results as indented JSON on stdout: the file name, the project part and one
 * entry per system in index order 1..SystemCount.
 */
#include "CliResultsJson.h"
#include "CliWizardCommands.h"

#include "CliCommands.h"
#include "FanForm.h"

#include "ProjectGlobals.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

using namespace Qt::StringLiterals;

int RunResultsCommand(const QStringList& args) {
  if (args.size() != 1) return CliUsageError();
  if (!InitializeProjectData()) return 1;
  TFanForm wizard;
  if (!OpenProjectIntoWizard(wizard, args.constFirst())) return 1;
  // The project part is taken before any system's result routine runs.
  QJsonObject project = ProjectResultsJson(wizard);
  QJsonArray systems;
  for (int i = 1; i <= SystemCount(); ++i) systems.append(SystemResultsJson(wizard, i));
  const QJsonObject document{{u"file"_s, args.constFirst()}, {u"project"_s, project}, {u"systems"_s, systems}};
  const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Indented);
  // Written as raw bytes; the exit code is 0 once the file has opened.
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
  return 0;
}
