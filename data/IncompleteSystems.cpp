#include "data/IncompleteSystems.h"

#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "seam/DialogSeam.h"

using namespace Qt::StringLiterals;

namespace {

QString Lines(const QList<TIncompleteSystem>& systems) {
  QStringList lines;
  for (const TIncompleteSystem& system : systems) lines << IncompleteSystemLine(system);
  return lines.join(u'\n');
}

}  // namespace

QString IncompleteMark() {
  return u"incomplete"_s;
}

QList<TIncompleteSystem> ProjectIncompleteSystems() {
  QList<TIncompleteSystem> systems;
  const TProjectAnalysis* project = ProjectAnalysis();
  if (!project) return systems;
  for (int index = 1; index <= ProjectSession().SystemCount(); ++index)
    if (const TSystemAnalysis* system = project->SystemAnalysis(index); system && system->IsIncomplete())
      systems.append(
          {index, QString::fromStdString(system->Application_Description()), system->MissingInputs()});
  return systems;
}

QStringList MissingInputNames(std::uint8_t missing) {
  QStringList names;
  if (missing & miOldMotorEfficiency) names << u"Old Motor Efficiency"_s;
  if (missing & miNewMotorEfficiency) names << u"New Motor Efficiency"_s;
  return names;
}

QString IncompleteSystemLine(const TIncompleteSystem& system) {
  QString line = u"System "_s + QString::number(system.Number);
  if (!system.Title.isEmpty()) line += u" \""_s + system.Title + u'"';
  return line + u": "_s + MissingInputNames(system.Missing).join(u", "_s) + u" not entered"_s;
}

QString IncompleteSystemsOpenedText(const QList<TIncompleteSystem>& systems) {
  return u"These systems were saved before all their values were entered. They are marked "
         u"\"%1\", show no figures and are not included in the project totals until the "
         u"values are entered:\n\n"_s.arg(IncompleteMark()) +
         Lines(systems);
}

QString IncompleteSystemsQuestion(const QList<TIncompleteSystem>& systems, const QString& output) {
  return u"These systems are incomplete and are left out of the %1:\n\n"_s.arg(output) + Lines(systems) +
         u"\n\nContinue?"_s;
}

QString IncompleteSystemsTotalsLine(int count) {
  if (count <= 0) return {};
  if (count == 1) return u"1 incomplete system is not included in the totals."_s;
  return u"%1 incomplete systems are not included in the totals."_s.arg(count);
}

void ShowIncompleteSystemsAfterOpening() {
  const QList<TIncompleteSystem> systems = ProjectIncompleteSystems();
  if (!systems.isEmpty())
    Dialogs().ShowMessage(IncompleteSystemsOpenedText(systems), TMsgKind::Warning, mbOK);
}

bool ConfirmOutputWithIncompleteSystems(const QString& output) {
  const QList<TIncompleteSystem> systems = ProjectIncompleteSystems();
  if (systems.isEmpty()) return true;
  return Dialogs().ShowMessage(IncompleteSystemsQuestion(systems, output), TMsgKind::Confirmation, mbYesNo) ==
         TMsgResult::mrYes;
}
