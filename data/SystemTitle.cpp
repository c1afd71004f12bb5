#include "data/SystemTitle.h"

#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"

using namespace Qt::StringLiterals;

QString SystemTitle(int systemIndex) {
  const TProjectAnalysis* project = ProjectAnalysis();
  const TSystemAnalysis* system = project != nullptr ? project->SystemAnalysis(systemIndex) : nullptr;
  const QString description =
      system != nullptr ? QString::fromStdString(system->Application_Description()) : QString();
  if (!description.isEmpty()) return description;
  return u"<No Name>: "_s + QStringLiteral("%1").arg(systemIndex, 3, 10, QLatin1Char('0'));
}
