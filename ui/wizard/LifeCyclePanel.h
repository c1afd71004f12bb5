#pragma once
// Step 4's panel "Life-cycle economics" under the specified results: the figures and the
// verdict of the selected system, the figures of the project from the summed cash flows with
// its counts per verdict (multi-system projects), and the chart of the cumulative discounted
// cash flow with the break-even point. The figures are computed when the panel is shown, so
// that the result routine of the report and of wattlore-cli does not compute them.

#include <QGroupBox>

#include <QList>

class QChartView;
class QComboBox;
class QLabel;
class TLifeCycleChart;

class TLifeCyclePanel final : public QGroupBox {
  Q_OBJECT
 public:
  explicit TLifeCyclePanel(QWidget* parent);

  // The system whose figures the panel shows, whether the project column is shown (a project
  // of more than one system) and the currency.
  void ShowSystem(int systemIndex, bool multiSystem, const QString& currency);
  // Computes and writes the figures now (done on showing when something changed).
  void Refresh();

  TLifeCycleChart& Chart() const;
  QChartView* ChartView() const { return m_ChartView; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int m_intSystem = 0;
  bool m_blnMultiSystem = false;
  QString m_strCurrency;
  bool m_blnStale = true;
  QList<QLabel*> m_lstCaptions;
  QList<QLabel*> m_lstSystemValues;
  QList<QLabel*> m_lstProjectValues;
  QLabel* m_lblProjectHeader = nullptr;
  QComboBox* m_cboChart = nullptr;
  QChartView* m_ChartView = nullptr;
};
