/*
 * Turns the wizard's displayed results into the JSON shape of the command line's results output,
 * so the two can be compared. The project part rebuilds the system order first. The system part
 * runs the wizard's result routine for one system, then collects the wizard's own result labels
 * next to the computed values.
 */
#include "testsupport/WizardResultsJson.h"

#include "cli/CliResultsJson.h"
#include "report/results/ResultSlots.h"
#include "ui/wizard/ProjectWizard.h"
#include "widgets/NamedChildren.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

QJsonObject LabelsOf(const TProjectWizard& wizard) {
  const TNamedChildren controls(wizard);
  QJsonObject labels;
  // Starts at slot 2. Only each slot's first label name is used, and slots without names or
  // without a matching label are left out.
  for (int slot = 2; slot < ResultSlotCount; ++slot) {
    const QStringList names = ResultSlotLabelNames(slot);
    if (names.isEmpty()) continue;
    const auto* label = controls.Find<QLabel>(names.constFirst());
    if (label == nullptr) continue;
    labels.insert(names.constFirst(), label->text());
    // Slots 20 and 21 also report their colour: exact red gives "red", any other colour "blue".
    if (slot == 20 || slot == 21)
      labels.insert(names.constFirst() + u".color"_s,
                    label->palette().color(QPalette::WindowText) == QColor(Qt::red) ? u"red"_s : u"blue"_s);
  }
  return labels;
}

}  // namespace

QJsonObject WizardProjectResultsJson(TProjectWizard& wizard) {
  wizard.RebuildSystemOrder();
  QJsonObject project = ProjectResultsJson();
  project[u"name"_s] = wizard.ProjectName();
  return project;
}

QJsonObject WizardSystemResultsJson(TProjectWizard& wizard, int systemIndex) {
  wizard.Calculate_Single_System(systemIndex, 0);
  return SystemResultsJson(systemIndex, LabelsOf(wizard));
}
