#pragma once
// Every system of the project as a table row, read from the project's system analyses on
// every request (no copies of the data): its key inputs and main results, as text for the
// display and as a number for sorting (SortRole). Rows follow the systems tree's order. The
// payback shows the text of the result screens ("> 5 Years") and sorts by its years.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <vector>

class TSystemAnalysis;

class TFleetTableModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum TColumn {
    ColName,
    ColDescription,
    ColPower,
    ColOldEfficiency,
    ColNewEfficiency,
    ColHours,
    ColEnergySaved,
    ColCostSavings,
    ColPayback,
    ColVerdict,  // the life-cycle verdict at the project's threshold; sorts by TLifeCycleVerdict
    ColumnCount
  };
  static constexpr int SortRole = Qt::UserRole;
  static constexpr int SystemRole = Qt::UserRole + 1;  // the system's index in the project

  explicit TFleetTableModel(QObject* parent = nullptr);

  // Takes the project's systems afresh (after systems were added, removed or reordered).
  void Refresh();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  int SystemIndex(int row) const;
  // The yearly energy saved (kWh) and cost savings of a row, all identical systems.
  double EnergySaved(int row) const;
  double CostSavings(int row) const;

 private:
  const TSystemAnalysis* System(int row) const;
  double Number(int row, int column) const;

  std::vector<int> m_systems;
};

// Sorting by number and filtering by text over every column.
class TFleetFilterModel final : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  explicit TFleetFilterModel(QObject* parent = nullptr);
  // Rows whose texts contain `text` (any column, letter case ignored).
  void SetText(const QString& text);
  // Rows of one life-cycle verdict (its TLifeCycleVerdict value), or every row for -1.
  void SetVerdict(int verdict);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  QString m_text;
  int m_verdict = -1;
};
