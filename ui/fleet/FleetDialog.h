#pragma once
// The "Fleet" view of a multi-system project: every system in a sortable table that a text
// filters, a Pareto chart of the yearly savings per system (largest first, with the
// cumulative share as a line), and the totals of the selected rows. A double-click on a row
// closes the view and names that system (ChosenSystem) for the editor.

#include <QDialog>

class QChartView;
class QLabel;
class QComboBox;
class QLineEdit;
class QTableView;
class TFleetFilterModel;
class TFleetTableModel;

class TFleetDialog final : public QDialog {
  Q_OBJECT
 public:
  explicit TFleetDialog(QWidget* parent = nullptr);

  // The system (1-based) double-clicked; 0 when the view was closed otherwise.
  int ChosenSystem() const { return m_chosen; }

  QTableView* Table() const { return m_table; }
  QLineEdit* Filter() const { return m_filter; }
  QComboBox* VerdictFilter() const { return m_verdictFilter; }
  QLabel* SelectionTotals() const { return m_totals; }
  QChartView* Pareto() const { return m_chart; }
  TFleetTableModel* Model() const { return m_model; }

 private:
  void ShowSelectionTotals();
  void FillPareto();

  TFleetTableModel* m_model = nullptr;
  TFleetFilterModel* m_proxy = nullptr;
  QLineEdit* m_filter = nullptr;
  QComboBox* m_verdictFilter = nullptr;
  QTableView* m_table = nullptr;
  QLabel* m_totals = nullptr;
  QChartView* m_chart = nullptr;
  int m_chosen = 0;
};
