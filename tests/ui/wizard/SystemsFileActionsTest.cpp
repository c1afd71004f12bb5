// File > "Import Systems..." and "Export Systems..." of the main window with the real wizard,
// and the fleet view over the imported systems.
#include "tests/ui/wizard/WizardInMainWindowFixture.h"

#include "ui/fleet/FleetDialog.h"
#include "ui/fleet/FleetTableModel.h"

#include "data/ProjectSession.h"
#include "model/ProjectAnalysis.h"
#include "model/Shared.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>
#include <QValueAxis>

#include <cmath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kPlantList = QStringLiteral(WATTLORE_FIXTURES "/data/PlantMotorList.csv");

const QString kBadRows =
    uR"(Line 12, column "Old Motor Efficiency": 115 is above the maximum of 100.0.
Line 25, column "HP": "75 PS" is not a number.
Line 33, column "Hours/Day": "all day" is not a number.)"_s;

// The fields of a CSV line (quoted fields may hold commas).
QStringList CsvFields(const QString& line) {
  QStringList fields{QString()};
  bool quoted = false;
  for (const QChar c : line) {
    if (c == u'"')
      quoted = !quoted;
    else if (c == u',' && !quoted)
      fields << QString();
    else
      fields.last() += c;
  }
  return fields;
}

class SystemsFileActionsTest : public WizardInMainWindowTest {
 protected:
  // Imports the plant list into a new project, accepting the good rows.
  void ImportPlantList() {
    Shown().QueueFileName(kPlantList);
    Shown().QueueAnswer(TMsgResult::mrOk);
    Window().ImportSystems();
  }
};

TEST_F(SystemsFileActionsTest, ImportListsTheBadRowsAndTakesTheGoodOnesOnlyWhenAccepted) {
  Shown().QueueFileName(kPlantList);
  Shown().QueueAnswer(TMsgResult::mrCancel);
  Window().ImportSystems();
  EXPECT_FALSE(ProjectSession().IsActive());
  EXPECT_EQ(ProjectSession().SystemCount(), 0);
  ASSERT_EQ(Shown().Messages().size(), 1);
  // The rows stand in the text itself, and the buttons say what they do.
  EXPECT_EQ(
      Shown().Messages()[0].Text.toStdString(),
      QString(u"3 of 40 rows have errors and are left out:\n\n"_s + kBadRows +
              u"\n\nThese columns are not known and are ignored: Asset No.\n\nImport the 37 other systems?"_s)
          .toStdString());
  EXPECT_EQ(Shown().Messages()[0].Buttons, mbOKCancel);
  EXPECT_EQ(Shown().Messages()[0].ButtonTexts, (QStringList{u"Import 37 systems"_s, u"Cancel"_s}));

  Shown().Clear();
  ImportPlantList();
  EXPECT_TRUE(ProjectSession().IsActive());
  EXPECT_TRUE(ProjectSession().IsModified());
  EXPECT_EQ(ProjectSession().Customer.Project_Type, 1);
  EXPECT_EQ(ProjectSession().SystemCount(), 37);
  EXPECT_EQ(Shown().MessageTexts().last(), u"37 systems imported."_s);

  // A single-system project takes no import.
  Shown().QueueAnswer(TMsgResult::mrNo);
  Window().CloseProject();
  NewProject(TKind::Single);
  Shown().Clear();
  Window().ImportSystems();
  EXPECT_EQ(Shown().MessageTexts(),
            QStringList{u"Systems can be imported only into a multi-system project."_s});
}

TEST_F(SystemsFileActionsTest, ImportIntoAProjectWithSystemsAsksToAddOrReplace) {
  ImportPlantList();
  ASSERT_EQ(ProjectSession().SystemCount(), 37);
  QStringList names;
  for (int index = 1; index <= 10; ++index)
    names << QString::fromStdString(ProjectAnalysis()->SystemAnalysis(index)->Application_Description());
  struct TCase {
    const char* Name;
    TMsgResult Answer;
    int Systems;
  };
  for (const TCase& entry : {TCase{"cancel", TMsgResult::mrCancel, 37},
                             TCase{"replace", TMsgResult::mrNo, 37}, TCase{"add", TMsgResult::mrYes, 74}}) {
    SCOPED_TRACE(entry.Name);
    Shown().Clear();
    Shown().QueueFileName(kPlantList);
    Shown().QueueAnswer(entry.Answer);
    Shown().QueueAnswer(TMsgResult::mrOk);  // the bad rows are left out
    Window().ImportSystems();
    ASSERT_FALSE(Shown().Messages().isEmpty());
    const TShownMessage& asked = Shown().Messages().first();
    EXPECT_EQ(asked.Text,
              u"The project has 37 systems. Add the systems of PlantMotorList.csv to them, or "
              "replace them?\n\nThese names are in the project already:\n"_s +
                  names.join(u'\n') + u"\n... and 27 more."_s);
    EXPECT_EQ(asked.ButtonTexts, (QStringList{u"Add to the 37 systems"_s, u"Replace them"_s, u"Cancel"_s}));
    EXPECT_EQ(ProjectSession().SystemCount(), entry.Systems);
    EXPECT_EQ(QString::fromStdString(ProjectAnalysis()->SystemAnalysis(1)->Application_Description()),
              names.first());
    EXPECT_EQ(
        Wizard().SystemsTreeControl()->findItems(names.first(), Qt::MatchExactly | Qt::MatchRecursive).size(),
        entry.Systems / 37);
  }
}

TEST_F(SystemsFileActionsTest, ExportWritesTheSystemsAsCsvOrWorkbook) {
  Shown().Clear();
  Window().ExportSystems();
  EXPECT_EQ(Shown().MessageTexts(), QStringList{u"There are no systems to export."_s});

  ImportPlantList();
  const QString csv = FilePath(u"plant.csv"_s);
  Shown().QueueFileName(csv);
  Window().ExportSystems();
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_EQ(lines.size(), 37 + 3);  // header, systems, totals, and the empty rest after the last line end
  EXPECT_TRUE(lines[1].startsWith(
      "Chiller pump 1,Boiler House,60,HP,92.5,3,1,95.7,3401,1339,1312,1,per day,24,5,48"));
  EXPECT_TRUE(lines[38].startsWith("Project Total,,"));

  // Without a known extension the chosen file type decides.
  Shown().QueueFileName(FilePath(u"plant"_s), 2);
  Window().ExportSystems();
  QFile workbook(FilePath(u"plant.xlsx"_s));
  ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
  EXPECT_TRUE(workbook.read(2) == "PK");
}

// The simple payback is exported as its years (empty when never reached), not as the five-year
// limit's 6, with the text Step 4 shows in a column of its own; the fleet table shows that text
// and sorts by the years.
TEST_F(SystemsFileActionsTest, PaybackBeyondFiveYearsKeepsItsYears) {
  ImportPlantList();
  const QString csv = FilePath(u"payback.csv"_s);
  Shown().QueueFileName(csv);
  Window().ExportSystems();
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split(u"\r\n"_s);
  const QStringList header = lines[0].split(u',');
  const qsizetype years = header.indexOf(u"Simple Payback (years)"_s);
  const qsizetype label = header.indexOf(u"Payback Label"_s);
  ASSERT_GE(years, 0);
  ASSERT_EQ(label, years + 1);
  int beyond = 0;
  for (qsizetype line = 1; line <= 38; ++line) {
    const QStringList cells = CsvFields(lines[line]);
    ASSERT_EQ(cells.size(), header.size()) << lines[line].toStdString();
    const QString& shown = cells[label];
    bool number = false;
    const double value = cells[years].toDouble(&number);
    SCOPED_TRACE(lines[line].toStdString());
    if (shown == u"Never"_s) {
      EXPECT_TRUE(cells[years].isEmpty());
    } else if (shown == u"> 5 Years"_s) {
      if (line <= 37) ++beyond;  // the systems, not the project's total
      EXPECT_TRUE(number && value > 5);
    } else {
      ASSERT_TRUE(number);
      EXPECT_EQ(shown, QString::fromStdString(NumberToText(value, 0, 3, NumberTextLocale)) + u" Years"_s);
    }
  }
  ASSERT_GT(beyond, 0);

  Wizard().PrepareCalculation();
  TFleetDialog fleet;
  QAbstractItemModel* model = fleet.Table()->model();
  fleet.Table()->sortByColumn(TFleetTableModel::ColPayback, Qt::AscendingOrder);
  int beyondInFleet = 0;
  for (int row = 0; row < model->rowCount(); ++row) {
    const QModelIndex cell = model->index(row, TFleetTableModel::ColPayback);
    const double sorted = cell.data(TFleetTableModel::SortRole).toDouble();
    if (row > 0) {
      EXPECT_LE(
          model->index(row - 1, TFleetTableModel::ColPayback).data(TFleetTableModel::SortRole).toDouble(),
          sorted);
    }
    if (sorted > 5 && std::isfinite(sorted)) {
      EXPECT_EQ(cell.data().toString(), u"> 5 Years"_s);
      ++beyondInFleet;
    }
  }
  EXPECT_EQ(beyondInFleet, beyond);
}

TEST_F(SystemsFileActionsTest, FleetTableSortsFiltersTotalsAndNamesTheDoubleClickedSystem) {
  ImportPlantList();
  Wizard().PrepareCalculation();
  TFleetDialog fleet;
  QTableView* table = fleet.Table();
  ASSERT_EQ(table->model()->rowCount(), 37);
  // Largest savings first.
  const auto savings = [table](int row) {
    return table->model()
        ->index(row, TFleetTableModel::ColCostSavings)
        .data(TFleetTableModel::SortRole)
        .toDouble();
  };
  for (int row = 1; row < 37; ++row) EXPECT_GE(savings(row - 1), savings(row));

  // The Pareto chart counts the money in round steps from a round start, as every chart
  // does, and its top step holds the largest savings.
  const QValueAxis* money = nullptr;
  for (QAbstractAxis* axis : fleet.Pareto()->chart()->axes())
    if (axis->objectName() == u"axsMoney"_s) money = qobject_cast<QValueAxis*>(axis);
  ASSERT_NE(money, nullptr);
  const double step = money->tickInterval();
  const double digit = step / std::pow(10.0, std::floor(std::log10(step)));
  EXPECT_TRUE(std::fabs(digit - 1) < 1e-9 || std::fabs(digit - 2) < 1e-9 || std::fabs(digit - 5) < 1e-9)
      << step;
  EXPECT_EQ(money->tickType(), QValueAxis::TicksDynamic);
  for (double end : {money->min(), money->max()}) EXPECT_DOUBLE_EQ(std::round(end / step) * step, end);
  EXPECT_GE(money->max(), savings(0));
  EXPECT_LT(money->max() - step, savings(0));

  fleet.Filter()->setText(u"paint shop"_s);
  EXPECT_EQ(table->model()->rowCount(), 4);
  table->selectAll();
  double sum = 0;
  for (int row = 0; row < 4; ++row) sum += savings(row);
  EXPECT_TRUE(fleet.SelectionTotals()->text().startsWith(u"Selected: 4 of 37 systems; energy saved "_s))
      << fleet.SelectionTotals()->text().toStdString();
  EXPECT_TRUE(fleet.SelectionTotals()->text().endsWith(
      u"savings $ %1 per year"_s.arg(QString::fromStdString(NumberToText(sum, 0, 0, NumberTextLocale)))))
      << fleet.SelectionTotals()->text().toStdString();

  // The verdict filter keeps exactly the rows of that verdict, beside the text filter.
  fleet.Filter()->clear();
  int byVerdict = 0;
  for (int index = 1; index < fleet.VerdictFilter()->count(); ++index) {
    fleet.VerdictFilter()->setCurrentIndex(index);
    const QString verdict = fleet.VerdictFilter()->currentText();
    for (int row = 0; row < table->model()->rowCount(); ++row)
      EXPECT_EQ(table->model()->index(row, TFleetTableModel::ColVerdict).data().toString(), verdict);
    byVerdict += table->model()->rowCount();
  }
  EXPECT_EQ(byVerdict, 37);
  fleet.VerdictFilter()->setCurrentIndex(0);
  ASSERT_EQ(table->model()->rowCount(), 37);

  const QModelIndex first = table->model()->index(0, 0);
  const int system = first.data(TFleetTableModel::SystemRole).toInt();
  emit table->doubleClicked(first);
  EXPECT_EQ(fleet.ChosenSystem(), system);
  EXPECT_EQ(fleet.result(), QDialog::Accepted);
}

}  // namespace
