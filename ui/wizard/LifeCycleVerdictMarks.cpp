#include "ui/wizard/LifeCycleVerdictMarks.h"

#include "data/ProjectLifeCycleInputs.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "model/SystemLifeCycle.h"
#include "report/results/LifeCycleTexts.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace Qt::StringLiterals;

namespace {

constexpr int VerdictColumn = 1;
// The tree keeps each system item's analysis in this role of column 0.
constexpr int SystemDataRole = Qt::UserRole;

QColor VerdictColour(TLifeCycleVerdict verdict) {
  switch (verdict) {
    case TLifeCycleVerdict::ReplaceNow:
      return QColor(0x1A, 0x7F, 0x2E);
    case TLifeCycleVerdict::ReplaceAtFailure:
      return QColor(0x1F, 0x5F, 0xAF);
    case TLifeCycleVerdict::RewindAtFailure:
      break;
  }
  return QColor(0x80, 0x50, 0x10);
}

}  // namespace

QString SystemVerdictText(int systemIndex) {
  const TProjectAnalysis* project = ProjectAnalysis();
  if (project == nullptr || !project->IsValidSystemIndex(systemIndex)) return {};
  const TSystemAnalysis* system = project->SystemAnalysis(systemIndex);
  if (system == nullptr) return {};
  return LifeCycleVerdictName(
      SystemLifeCycleVerdict(*system, ProjectLifeCycleInputs().clamped().thresholdYears).verdict);
}

QString ProjectVerdictCountsText() {
  const TProjectAnalysis* project = ProjectAnalysis();
  if (project == nullptr) return {};
  TProjectLifeCycle counts;
  for (int index = 1; index <= project->SystemCount(); ++index) {
    const TSystemAnalysis* system = project->SystemAnalysis(index);
    if (system == nullptr) continue;
    switch (SystemLifeCycleVerdict(*system, ProjectLifeCycleInputs().clamped().thresholdYears).verdict) {
      case TLifeCycleVerdict::ReplaceNow:
        ++counts.replaceNowCount;
        break;
      case TLifeCycleVerdict::ReplaceAtFailure:
        ++counts.replaceAtFailureCount;
        break;
      case TLifeCycleVerdict::RewindAtFailure:
        ++counts.rewindAtFailureCount;
        break;
    }
  }
  return LifeCycleVerdictCountsText(counts);
}

void MarkVerdictsInTree(QTreeWidget& tree) {
  const TProjectAnalysis* project = ProjectAnalysis();
  if (project == nullptr) return;
  if (tree.columnCount() <= VerdictColumn) {
    tree.setColumnCount(VerdictColumn + 1);
    tree.header()->setStretchLastSection(false);
    tree.header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree.header()->setSectionResizeMode(VerdictColumn, QHeaderView::ResizeToContents);
  }
  const double threshold = ProjectLifeCycleInputs().clamped().thresholdYears;
  for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it) {
    QTreeWidgetItem* item = *it;
    if (item->parent() == nullptr) {
      item->setToolTip(0, u"Life-cycle verdicts: "_s + ProjectVerdictCountsText());
      continue;
    }
    const auto data = item->data(0, SystemDataRole).value<quintptr>();
    QString text;
    QColor colour;
    for (int index = 1; data != 0 && index <= project->SystemCount(); ++index) {
      const TSystemAnalysis* system = project->SystemAnalysis(index);
      if (reinterpret_cast<quintptr>(system) != data) continue;
      const TLifeCycleVerdict verdict = SystemLifeCycleVerdict(*system, threshold).verdict;
      text = LifeCycleVerdictName(verdict);
      colour = VerdictColour(verdict);
      break;
    }
    if (item->text(VerdictColumn) != text) item->setText(VerdictColumn, text);
    if (!text.isEmpty()) item->setForeground(VerdictColumn, colour);
  }
}
