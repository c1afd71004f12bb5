// Stored projects opened as wattlore-cli and Open Project open them: systems saved before all
// their values were entered show no figures anywhere and are named before a report, and values
// with more decimals than their fields show are shown as they are calculated.
#include "tests/ui/wizard/WizardTestSupport.h"

#include "cli/CliProjectCommands.h"
#include "cli/CliResultsJson.h"
#include "testsupport/WizardOpening.h"
#include "testsupport/WizardResultsJson.h"
#include "ui/fleet/FleetTableModel.h"
#include "ui/help/LinkLabel.h"

#include "data/ProjectFileWriter.h"
#include "data/ProjectSession.h"
#include "report/results/ResultSlots.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString HalfEnteredFixture = QStringLiteral(WATTLORE_FIXTURES "/data/HalfEnteredSystems.KTRVProj");
const QString EditedDecimalsFixture = QStringLiteral(WATTLORE_FIXTURES "/data/EditedDecimals.KTRVProj");

QString SlotLabel(const QJsonObject& labels, int slot) {
  return labels[ResultSlotLabelNames(slot).constFirst()].toString();
}

}  // namespace

TEST_F(WizardTest, IncompleteSystemsShowNoFiguresAndStayOutOfTheTotals) {
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, HalfEnteredFixture));
  const QJsonObject project = WizardProjectResultsJson(*Wizard);
  EXPECT_EQ(project[u"incomplete"_s].toArray(),
            (QJsonArray{QJsonObject{
                {u"index"_s, 2},
                {u"title"_s, u"Fan saved early"_s},
                {u"missing"_s, QJsonArray{u"Old Motor Efficiency"_s, u"New Motor Efficiency"_s}}}}));

  for (int index = 1; index <= 4; ++index) {
    SCOPED_TRACE(index);
    const QJsonObject system = WizardSystemResultsJson(*Wizard, index);
    const QJsonObject values = system[u"values"_s].toObject();
    const QJsonObject labels = system[u"labels"_s].toObject();
    for (auto it = values.begin(); it != values.end(); ++it)
      EXPECT_EQ(it.value().isNull(), index == 2) << it.key().toStdString();
    EXPECT_EQ(system[u"lifeCycle"_s].isNull(), index == 2);
    // No figure is "nan" or "inf", and no energy is negative.
    for (auto it = labels.begin(); it != labels.end(); ++it) {
      const QString text = it.value().toString().toLower();
      EXPECT_FALSE(text.contains(u"nan"_s) || text.contains(u"inf"_s)) << it.key().toStdString();
      if (text.endsWith(u"kwh"_s)) {
        EXPECT_FALSE(text.startsWith(u'-')) << it.key().toStdString();
      }
    }
    // The system's own figures say it is incomplete; its inputs are shown as they are.
    for (const int slot : {14, 20, 25, 30})
      EXPECT_EQ(SlotLabel(labels, slot) == u"incomplete"_s, index == 2) << "slot " << slot;
    EXPECT_EQ(Label(u"lblStp4_Over_ProjTotl_Incomplete"_s),
              u"1 incomplete system is not included in the totals."_s);
  }
  EXPECT_EQ(SystemNodeTitles(), (QStringList{u"Supply fan 1"_s, u"Fan saved early (incomplete)"_s,
                                             u"Pump without power"_s, u"Blower"_s}));
  const QComboBox* selector = Find<QComboBox>(u"cboDefinedSystems"_s);
  ASSERT_EQ(selector->count(), 4);
  EXPECT_EQ(selector->itemText(1), u"Fan saved early (incomplete)"_s);

  // The fleet table marks the system and shows none of its results.
  TFleetTableModel fleet;
  ASSERT_EQ(fleet.rowCount(), 4);
  EXPECT_EQ(fleet.SystemIndex(1), 2);
  EXPECT_EQ(fleet.index(1, TFleetTableModel::ColEnergySaved).data().toString(), u"incomplete"_s);
  for (const int column : {TFleetTableModel::ColHours, TFleetTableModel::ColCostSavings,
                           TFleetTableModel::ColPayback, TFleetTableModel::ColVerdict})
    EXPECT_TRUE(fleet.index(1, column).data().toString().isEmpty()) << column;
  EXPECT_FALSE(fleet.index(0, TFleetTableModel::ColEnergySaved).data().toString().isEmpty());
}

TEST_F(WizardTest, AReportOfIncompleteSystemsAsksFirst) {
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, HalfEnteredFixture));
  QTemporaryDir folder;
  const QString pdf = folder.filePath(u"report.pdf"_s);
  const QString question =
      u"These systems are incomplete and are left out of the report:\n\n"
      u"System 2 \"Fan saved early\": Old Motor Efficiency, New Motor Efficiency not entered\n\nContinue?"_s;

  Seam.QueueAnswer(TMsgResult::mrNo);
  Find<TLinkLabel>(u"ExportButton"_s)->Click();
  EXPECT_EQ(Seam.MessageTexts(), QStringList{question});
  EXPECT_TRUE(Seam.FileRequests().isEmpty()) << "no file is asked for";

  Seam.Clear();
  Seam.QueueAnswer(TMsgResult::mrYes);
  Seam.QueueFileName(pdf);
  Find<TLinkLabel>(u"ExportButton"_s)->Click();
  EXPECT_EQ(Seam.MessageTexts(), QStringList{question});
  EXPECT_TRUE(QFile::exists(pdf));
}

// A value with more decimals than its field shows (an edited file) is shown as it is
// calculated: 10.04 per HP times 50.04 HP is the rebate, and 0.092 per kWh the rate.
TEST_F(WizardTest, ValuesAreShownWithTheDecimalsTheyAreCalculatedWith) {
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, EditedDecimalsFixture));
  EXPECT_EQ(Find<QLineEdit>(TWizardSlotEdit::ComponentName(SlotMotorPower))->text(), u"50.04"_s);
  EXPECT_EQ(Find<QLineEdit>(TWizardSlotEdit::ComponentName(SlotMotorPowerRebate))->text(), u"10.04"_s);
  EXPECT_EQ(Find<QLineEdit>(TWizardSlotEdit::ComponentName(SlotUtilityRate))->text(), u"0.092"_s);
  const QJsonObject system = WizardSystemResultsJson(*Wizard, 1);
  const QJsonObject labels = system[u"labels"_s].toObject();
  EXPECT_EQ(SlotLabel(labels, 41), u"50.04 HP"_s);
  EXPECT_EQ(SlotLabel(labels, 97), u"$ 10.04 per HP; One-time"_s);
  EXPECT_EQ(SlotLabel(labels, 98), u"$ 0.092"_s);
  EXPECT_NEAR(system[u"values"_s][u"UtilityMotorPowerRebate"_s].toDouble(), 10.04 * 50.04, 1e-3);

  // Saved and opened again, the values and what is shown stay.
  QTemporaryDir folder;
  const QString saved = folder.filePath(u"saved.KTRVProj"_s);
  ASSERT_TRUE(Write_Project_File(saved, *Wizard));
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, saved));
  EXPECT_EQ(WizardSystemResultsJson(*Wizard, 1), system);
}
