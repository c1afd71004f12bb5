#include "cli/CliResultsJson.h"
#include "cli/CliWizardCommands.h"

#include "cli/CliCommands.h"
#include "ui/wizard/ProjectWizard.h"

#include "data/ProjectGlobals.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

int RunResultsCommand(const QStringList& args) {
  if (args.size() != 1) return CliUsageError();
  if (!InitializeProjectData()) return CliSetupError(args.constFirst());
  TProjectWizard wizard;
  if (!OpenProjectIntoWizard(wizard, args.constFirst())) return 1;
  QJsonObject project = ProjectResultsJson(wizard);
  QJsonArray systems;
  for (int i = 1; i <= SystemCount(); ++i) systems.append(SystemResultsJson(wizard, i));
  const QJsonObject document{
      {u"file"_s, args.constFirst()}, {u"project"_s, project}, {u"systems"_s, systems}};
  const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Indented);
  // A full disk or a closed pipe behind stdout is a failure too, not a silent success.
  if (std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout) ==
          std::size_t(text.size()) &&
      std::fflush(stdout) == 0)
    return 0;
  PrintCliError(u"stdout"_s, QString::fromLocal8Bit(std::strerror(errno)));
  return 1;
}
