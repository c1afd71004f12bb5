// Project files written by earlier versions open and compute as they did: kW projects with the
// kW the earlier versions showed, systems saved before all their values were entered as
// incomplete systems, and this program's own files with their exact values.
#include "data/IncompleteSystems.h"
#include "data/ProgramSettings.h"
#include "data/ProjectFileReader.h"
#include "data/ProjectFileWriter.h"
#include "data/ProjectSession.h"
#include "data/ProjectWizardFields.h"
#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"
#include "tests/data/DataTestSupport.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kSmallKwMotor = QStringLiteral(WATTLORE_FIXTURES "/data/EarlierKwSmallMotor.KTRVProj");
const QString kLargeKwMotor = QStringLiteral(WATTLORE_FIXTURES "/data/EarlierKwLargeMotor.KTRVProj");
const QString kHalfEntered = QStringLiteral(WATTLORE_FIXTURES "/data/HalfEnteredSystems.KTRVProj");

constexpr std::int32_t OldMotor = 3;  // the alternative of the present motor

class StoredProjectFileTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    ProgramSettings().Load_Opt2();
  }

  static TSystemAnalysis& System(int index) { return *ProjectAnalysis()->SystemAnalysis(index); }

  bool OpenContent(const QByteArray& content) {
    return Read_Project_Content(content, ProjectReadCheck) && Read_Project_Content(content, ProjectReadLoad);
  }
  // Saves the open project and opens what was saved.
  QByteArray SaveAndReopen() {
    TCustomerInfoWizardFields fields;
    const QByteArray saved = Project_File_Content(fields);
    EXPECT_TRUE(OpenContent(saved)) << Messages.Texts.join(u'\n').toStdString();
    return saved;
  }
};

TEST_F(StoredProjectFileTest, KilowattProjectsComputeWithTheKilowattsEarlierVersionsShowed) {
  struct Case {
    const char* what;
    QString file;
    QByteArray from, to;
    float kilowatts;  // the motor power the project is calculated with
    const char* savedPower;
  };
  const Case cases[] = {
      // Earlier versions showed the file's HP as kW with one decimal and computed with that.
      {"small motor", kSmallKwMotor, {}, {}, 0.2f, "MKW=0.2\r\n"},
      {"large motor", kLargeKwMotor, {}, {}, 22.4f, "MKW=22.4\r\n"},
      {"0.1 kW motor", kSmallKwMotor, "MHP=0.3", "MHP=0.1", 0.1f, "MKW=0.1\r\n"},
      // Systems of a multi-system project were calculated with the file's HP.
      {"multi-system", kSmallKwMotor, "[PROJECT-TYPE]\r\n0", "[PROJECT-TYPE]\r\n1",
       static_cast<float>(HorsepowerToKilowatts(0.3f)), "MHP=0.3\r\nMKW=0.22"},
      // This program's files: the kW written beside the HP, or an HP with more decimals.
      {"kW beside the HP", kSmallKwMotor, "MHP=0.3", "MHP=0.3\r\nMKW=0.25", 0.25f, "MKW=0.25\r\n"},
      {"exact HP", kSmallKwMotor, "MHP=0.3", "MHP=0.30", static_cast<float>(HorsepowerToKilowatts(0.3f)),
       "MHP=0.3\r\nMKW=0.22"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QByteArray content = ReadBytes(c.file);
    if (!c.from.isEmpty()) {
      ASSERT_TRUE(content.contains(c.from));
      content.replace(c.from, c.to);
    }
    ASSERT_TRUE(OpenContent(content)) << Messages.Texts.join(u'\n').toStdString();
    EXPECT_EQ(System(1).Mtr_Kw(), c.kilowatts);
    const double energy = System(1).FlowControl_OperatingPowerPerYear(OldMotor);

    // The same motor with that kW written beside the HP gives the same energy.
    QByteArray exact = content;
    const qsizetype power = exact.indexOf("\r\nMHP=") + 2;
    exact.insert(exact.indexOf("\r\n", power) + 2, "MKW=" + QByteArray::number(c.kilowatts, 'g', 9) + "\r\n");
    ASSERT_TRUE(OpenContent(exact)) << exact.toStdString();
    EXPECT_EQ(System(1).Mtr_Kw(), c.kilowatts);
    EXPECT_DOUBLE_EQ(System(1).FlowControl_OperatingPowerPerYear(OldMotor), energy);

    // Saved by this program, it keeps the kW and opens with the same figures.
    ASSERT_TRUE(OpenContent(content));
    const QByteArray saved = SaveAndReopen();
    EXPECT_TRUE(saved.contains(c.savedPower)) << saved.toStdString();
    EXPECT_EQ(System(1).Mtr_Kw(), c.kilowatts);
    EXPECT_DOUBLE_EQ(System(1).FlowControl_OperatingPowerPerYear(OldMotor), energy);
  }
}

TEST_F(StoredProjectFileTest, HalfEnteredSystemsOpenAsIncompleteSystems) {
  QList<TIncompleteSystem> checked;
  ASSERT_TRUE(Read_Project_File(kHalfEntered, ProjectReadCheck, &checked));
  ASSERT_TRUE(Read_Project_File(kHalfEntered, ProjectReadLoad));
  EXPECT_TRUE(Messages.Texts.isEmpty()) << Messages.Texts.join(u'\n').toStdString();
  ASSERT_EQ(ProjectSession().SystemCount(), 4);

  // Only the system whose efficiencies were never entered is incomplete; a power of 0 and
  // a new motor's efficiency taken from the old motor's are values as before.
  const QList<TIncompleteSystem> incomplete = ProjectIncompleteSystems();
  ASSERT_EQ(incomplete.size(), 1);
  EXPECT_EQ(incomplete[0].Number, 2);
  EXPECT_EQ(incomplete[0].Title, u"Fan saved early"_s);
  EXPECT_EQ(incomplete[0].Missing, miOldMotorEfficiency | miNewMotorEfficiency);
  ASSERT_EQ(checked.size(), 1);
  EXPECT_EQ(checked[0].Number, 2);
  EXPECT_EQ(checked[0].Missing, incomplete[0].Missing);
  EXPECT_EQ(IncompleteSystemLine(incomplete[0]),
            u"System 2 \"Fan saved early\": Old Motor Efficiency, New Motor Efficiency not entered"_s);
  EXPECT_EQ(System(4).Drive_MotorEfficiency(), 88.0f);
  EXPECT_TRUE(std::isinf(System(3).FlowControl_PaybackTime(OldMotor))) << "0 HP: payback never";

  // The incomplete system gives no figures and adds nothing to the project's totals.
  const TProjectAnalysis& project = *ProjectAnalysis();
  for (std::int32_t alternative = FlowControlLow; alternative <= FlowControlHigh; ++alternative) {
    EXPECT_EQ(System(2).FlowControl_OperatingPowerPerYear(alternative), 0);
    double sum = 0;
    for (const int index : {1, 3, 4})
      sum += System(index).FlowControl_OperatingPowerPerYearTotal(alternative);
    EXPECT_DOUBLE_EQ(project.FlowControl_OperatingPowerPerYearTotal(alternative), sum);
    EXPECT_TRUE(std::isfinite(project.FlowControl_SavedCostPerYearTotal(alternative)));
  }

  // Saved and opened again, the system is still the same incomplete system.
  const QByteArray saved = SaveAndReopen();
  EXPECT_TRUE(saved.contains("DME=0.0\r\n")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("MEF=0.0\r\n")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("MHP=0.0\r\n")) << saved.toStdString();
  ASSERT_EQ(ProjectIncompleteSystems().size(), 1);
  EXPECT_EQ(ProjectIncompleteSystems()[0].Number, 2);
}

TEST_F(StoredProjectFileTest, MessagesAboutIncompleteSystems) {
  const QList<TIncompleteSystem> systems = {{2, u"Fan"_s, miOldMotorEfficiency},
                                            {7, QString(), miNewMotorEfficiency}};
  EXPECT_EQ(IncompleteSystemsOpenedText(systems),
            u"These systems were saved before all their values were entered. They are marked "
            u"\"incomplete\", show no figures and are not included in the project totals until the "
            u"values are entered:\n\n"
            u"System 2 \"Fan\": Old Motor Efficiency not entered\n"
            u"System 7: New Motor Efficiency not entered"_s);
  EXPECT_EQ(IncompleteSystemsQuestion(systems.mid(0, 1), u"report"_s),
            u"These systems are incomplete and are left out of the report:\n\n"
            u"System 2 \"Fan\": Old Motor Efficiency not entered\n\nContinue?"_s);
  EXPECT_EQ(IncompleteSystemsTotalsLine(0), QString());
  EXPECT_EQ(IncompleteSystemsTotalsLine(1), u"1 incomplete system is not included in the totals."_s);
  EXPECT_EQ(IncompleteSystemsTotalsLine(3), u"3 incomplete systems are not included in the totals."_s);
}

}  // namespace
