#include "ui/fleet/FleetTableModel.h"

#include "data/IncompleteSystems.h"
#include "data/ProjectLifeCycleInputs.h"
#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"
#include "model/Shared.h"
#include "model/SystemLifeCycle.h"
#include "report/results/ResultFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The old motor is alternative 3, the new motor (the baseline of every saving) alternative 1.
constexpr std::int32_t OldMotor = 3;

TLifeCycleVerdict VerdictOf(const TSystemAnalysis& system) {
  return SystemLifeCycleVerdict(system, ProjectLifeCycleInputs().thresholdYears).verdict;
}

QString Grouped(double value, int decimals) {
  return QString::fromStdString(NumberToText(value, 0, decimals, NumberTextLocale));
}

}  // namespace

TFleetTableModel::TFleetTableModel(QObject* parent) : QAbstractTableModel(parent) {
  Refresh();
}

void TFleetTableModel::Refresh() {
  beginResetModel();
  m_systems.clear();
  for (const std::int32_t index : ProjectSession().SystemOrder)
    if (index > 0 && index <= ProjectSession().SystemCount()) m_systems.push_back(index);
  if (m_systems.size() != static_cast<std::size_t>(ProjectSession().SystemCount())) {
    m_systems.clear();
    for (int index = 1; index <= ProjectSession().SystemCount(); ++index) m_systems.push_back(index);
  }
  endResetModel();
}

int TFleetTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_systems.size());
}

int TFleetTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

int TFleetTableModel::SystemIndex(int row) const {
  return row >= 0 && row < rowCount() ? m_systems[static_cast<std::size_t>(row)] : 0;
}

const TSystemAnalysis* TFleetTableModel::System(int row) const {
  const TProjectAnalysis* project = ProjectAnalysis();
  return project != nullptr ? project->SystemAnalysis(SystemIndex(row)) : nullptr;
}

double TFleetTableModel::EnergySaved(int row) const {
  return Number(row, ColEnergySaved);
}
double TFleetTableModel::CostSavings(int row) const {
  return Number(row, ColCostSavings);
}

double TFleetTableModel::Number(int row, int column) const {
  const TSystemAnalysis* s = System(row);
  if (s == nullptr) return 0;
  switch (column) {
    case ColPower:
      return s->MotorPowerIn(ProjectPowerKwSelected());
    case ColOldEfficiency:
      return s->Mtr_Eff();
    case ColNewEfficiency:
      return s->Drive_MotorEfficiency();
    case ColHours:
      return s->OperatingTimePerYear();
    case ColEnergySaved:
      return s->FlowControl_SavedOperatingPowerPerYearTotal(OldMotor);
    case ColCostSavings:
      return s->FlowControl_SavedCostPerYearTotal(OldMotor);
    case ColPayback:
      return s->FlowControl_SimplePaybackYears(OldMotor);
    case ColVerdict:
      return static_cast<double>(VerdictOf(*s));
    default:
      return 0;
  }
}

QVariant TFleetTableModel::data(const QModelIndex& index, int role) const {
  const TSystemAnalysis* s = index.isValid() ? System(index.row()) : nullptr;
  if (s == nullptr) return {};
  const int column = index.column();
  if (role == SystemRole) return SystemIndex(index.row());
  if (role == Qt::TextAlignmentRole)
    return column <= ColDescription ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                    : QVariant(Qt::AlignRight | Qt::AlignVCenter);
  // An incomplete system has no results: its result columns show the mark and no figures.
  if (s->IsIncomplete() && column >= ColHours) {
    if (role != Qt::DisplayRole && role != SortRole) return {};
    return column == ColEnergySaved ? QVariant(IncompleteMark()) : QVariant();
  }
  if (column == ColVerdict) {
    const TLifeCycleVerdict verdict = VerdictOf(*s);
    if (role == SortRole) return static_cast<int>(verdict);
    return role == Qt::DisplayRole ? QVariant(QString::fromStdString(LifeCycleVerdictText(verdict)))
                                   : QVariant();
  }
  if (column == ColName || column == ColDescription) {
    if (role != Qt::DisplayRole && role != SortRole) return {};
    const QString text =
        QString::fromStdString(column == ColName ? s->Application_Description() : s->Catalog_Number());
    return role == SortRole ? QVariant(text.toLower()) : QVariant(text);
  }
  const double value = Number(index.row(), column);
  if (role == SortRole) return value;
  if (column == ColPayback && role == Qt::ToolTipRole)
    return std::isfinite(value) ? QVariant(u"Simple payback: %1 years"_s.arg(Grouped(value, 1)))
                                : QVariant(u"Simple payback: never"_s);
  if (role != Qt::DisplayRole) return {};
  switch (column) {
    case ColPower:
      return Grouped(value, 1);
    case ColOldEfficiency:
    case ColNewEfficiency:
      return QString(Grouped(value, 1) + u" %"_s);
    case ColHours:
    case ColEnergySaved:
      return Grouped(value, 0);
    case ColCostSavings:
      return QString(ProjectSession().Settings.CurrencySymbol + u' ' + Grouped(value, 0));
    case ColPayback:
      // The text Step 4 shows; the column sorts by the years themselves.
      return PaybackText(s->FlowControl_PaybackTime(OldMotor)).Text;
    default:
      return {};
  }
}

QVariant TFleetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  const bool kw = ProjectAnalysis() != nullptr && ProjectAnalysis()->Power_Kw_Selected();
  switch (section) {
    case ColName:
      return u"Name"_s;
    case ColDescription:
      return u"Description"_s;
    case ColPower:
      return kw ? u"Power (kW)"_s : u"Power (HP)"_s;
    case ColOldEfficiency:
      return u"Old Efficiency"_s;
    case ColNewEfficiency:
      return u"New Efficiency"_s;
    case ColHours:
      return u"Hours per Year"_s;
    case ColEnergySaved:
      return u"Energy Saved (kWh/yr)"_s;
    case ColCostSavings:
      return u"Savings per Year"_s;
    case ColPayback:
      return u"Simple Payback"_s;
    case ColVerdict:
      return u"Verdict"_s;
    default:
      return {};
  }
}

TFleetFilterModel::TFleetFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortRole(TFleetTableModel::SortRole);
}

void TFleetFilterModel::SetText(const QString& text) {
  m_text = text.trimmed();
  invalidateFilter();
}

void TFleetFilterModel::SetVerdict(int verdict) {
  m_verdict = verdict;
  invalidateFilter();
}

bool TFleetFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  const QAbstractItemModel* source = sourceModel();
  if (m_verdict >= 0 && source->index(sourceRow, TFleetTableModel::ColVerdict, sourceParent)
                                .data(TFleetTableModel::SortRole)
                                .toInt() != m_verdict)
    return false;
  if (m_text.isEmpty()) return true;
  for (int column = 0; column < source->columnCount(sourceParent); ++column)
    if (source->index(sourceRow, column, sourceParent)
            .data()
            .toString()
            .contains(m_text, Qt::CaseInsensitive))
      return true;
  return false;
}
