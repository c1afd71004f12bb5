#include "ui/fleet/FleetDialog.h"

#include "data/ProjectSession.h"
#include "model/LifeCycleEconomics.h"
#include "model/Shared.h"
#include "report/results/MarkedChart.h"
#include "ui/fleet/FleetTableModel.h"
#include "widgets/WindowPlacement.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Above this many systems the chart's category labels would overlap: they are left out.
constexpr int MaximumLabelledBars = 30;

QString Grouped(double value) {
  return QString::fromStdString(NumberToText(value, 0, 0, NumberTextLocale));
}

}  // namespace

TFleetDialog::TFleetDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(u"frmFleet"_s);
  setWindowTitle(u"Fleet"_s);
  KeepWindowPlace(*this, u"Fleet"_s, QSize(1000, 720));
  auto* layout = new QVBoxLayout(this);

  auto* filterRow = new QHBoxLayout;
  filterRow->addWidget(new QLabel(u"Filter:"_s, this));
  m_filter = new QLineEdit(this);
  m_filter->setObjectName(u"edtFleet_Filt"_s);
  m_filter->setPlaceholderText(u"Name, description or any value"_s);
  m_filter->setClearButtonEnabled(true);
  filterRow->addWidget(m_filter, 1);
  m_verdictFilter = new QComboBox(this);
  m_verdictFilter->setObjectName(u"cboFleet_Verd"_s);
  m_verdictFilter->addItem(u"All verdicts"_s, -1);
  for (TLifeCycleVerdict verdict : {TLifeCycleVerdict::ReplaceNow, TLifeCycleVerdict::ReplaceAtFailure,
                                    TLifeCycleVerdict::RewindAtFailure})
    m_verdictFilter->addItem(QString::fromStdString(LifeCycleVerdictText(verdict)),
                             static_cast<int>(verdict));
  filterRow->addWidget(m_verdictFilter);
  layout->addLayout(filterRow);

  m_model = new TFleetTableModel(this);
  m_proxy = new TFleetFilterModel(this);
  m_proxy->setSourceModel(m_model);
  m_table = new QTableView(this);
  m_table->setObjectName(u"tvwFleet"_s);
  m_table->setModel(m_proxy);
  m_table->setSortingEnabled(true);
  m_table->sortByColumn(TFleetTableModel::ColCostSavings, Qt::DescendingOrder);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->verticalHeader()->hide();
  m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_table->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(m_table, 3);

  m_totals = new QLabel(this);
  m_totals->setObjectName(u"lblFleet_SelcTotl"_s);
  m_totals->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(m_totals);

  m_chart = new QChartView(this);
  m_chart->setObjectName(u"chtFleet_Prto"_s);
  m_chart->setRenderHint(QPainter::Antialiasing);
  m_chart->setMinimumHeight(150);
  layout->addWidget(m_chart, 2);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_filter, &QLineEdit::textChanged, m_proxy, &TFleetFilterModel::SetText);
  connect(m_verdictFilter, &QComboBox::currentIndexChanged, this,
          [this] { m_proxy->SetVerdict(m_verdictFilter->currentData().toInt()); });
  connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { ShowSelectionTotals(); });
  connect(m_proxy, &QAbstractItemModel::modelReset, this, [this] { ShowSelectionTotals(); });
  connect(m_proxy, &QAbstractItemModel::layoutChanged, this, [this] { ShowSelectionTotals(); });
  connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    m_chosen = index.data(TFleetTableModel::SystemRole).toInt();
    if (m_chosen > 0) accept();
  });
  FillPareto();
  ShowSelectionTotals();
}

void TFleetDialog::ShowSelectionTotals() {
  const QModelIndexList rows = m_table->selectionModel()->selectedRows();
  double energy = 0;
  double savings = 0;
  for (const QModelIndex& row : rows) {
    const int source = m_proxy->mapToSource(row).row();
    energy += m_model->EnergySaved(source);
    savings += m_model->CostSavings(source);
  }
  m_totals->setText(
      u"Selected: %1 of %2 systems; energy saved %3 kWh per year; savings %4 %5 per year"_s.arg(rows.size())
          .arg(m_model->rowCount())
          .arg(Grouped(energy), ProjectSession().Settings.CurrencySymbol, Grouped(savings)));
}

void TFleetDialog::FillPareto() {
  std::vector<std::pair<double, QString>> savings;
  double total = 0;
  for (int row = 0; row < m_model->rowCount(); ++row) {
    savings.emplace_back(m_model->CostSavings(row),
                         m_model->index(row, TFleetTableModel::ColName).data().toString());
    total += savings.back().first;
  }
  std::stable_sort(savings.begin(), savings.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });

  auto* chart = new QChart;
  chart->setTitle(u"Yearly Savings per System"_s);
  chart->legend()->setAlignment(Qt::AlignBottom);
  auto* bars = new QBarSet(u"Savings per year (%1)"_s.arg(ProjectSession().Settings.CurrencySymbol));
  auto* cumulative = new QLineSeries;
  cumulative->setName(u"Cumulative share (%)"_s);
  QStringList categories;
  double sum = 0;
  for (std::size_t i = 0; i < savings.size(); ++i) {
    bars->append(savings[i].first);
    sum += savings[i].first;
    cumulative->append(static_cast<double>(i), total != 0 ? 100 * sum / total : 0);
    categories << (savings.size() <= MaximumLabelledBars ? savings[i].second : QString::number(i + 1));
  }
  auto* barSeries = new QBarSeries;
  barSeries->append(bars);
  chart->addSeries(barSeries);
  chart->addSeries(cumulative);

  auto* systems = new QBarCategoryAxis;
  systems->append(categories);
  systems->setLabelsVisible(savings.size() <= MaximumLabelledBars);
  auto* money = new QValueAxis;
  money->setObjectName(u"axsMoney"_s);
  SetRoundRange(*money, std::min(0.0, savings.empty() ? 0.0 : savings.back().first),
                std::max(0.0, savings.empty() ? 0.0 : savings.front().first));
  auto* share = new QValueAxis;
  share->setRange(0, 100);
  share->setLabelFormat(u"%.0f %%"_s);
  chart->addAxis(systems, Qt::AlignBottom);
  chart->addAxis(money, Qt::AlignLeft);
  chart->addAxis(share, Qt::AlignRight);
  barSeries->attachAxis(systems);
  barSeries->attachAxis(money);
  cumulative->attachAxis(systems);
  cumulative->attachAxis(share);
  m_chart->setChart(chart);
}
