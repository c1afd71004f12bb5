/*
 * Tests reading and writing project files. Write_Project_File and Project_File_Content turn the
 * session and the systems of ProjectAnalysis into text. Read_Project_File and Read_Project_Content
 * parse that text either in check mode, which only validates it, or in load mode, which applies
 * it. The tests cover round trips, the shipped examples, older file variants, encodings and line
 * ends, and malformed or huge inputs, together with the messages collected in Messages. All tests
 * share the global session, so each starts from loaded program defaults and reinitialises data
 * wherever it reads back what it wrote.
 */
#include "data/ProgramSettings.h"
#include "data/ProjectDataStartup.h"
#include "data/ProjectFileReader.h"
#include "data/ProjectFileWriter.h"
#include "data/ProjectSession.h"
#include "data/ProjectWizardFields.h"
#include "data/SlotTable.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "tests/data/DataTestSupport.h"

#include <QDir>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Fixture files used by single tests: a project counted in hours per year, texts holding brackets
// and equals signs, and an older file giving efficiency as a fraction.
const QString kHoursPerYearWithoutDays =
    QStringLiteral(WATTLORE_FIXTURES "/data/HoursPerYearWithoutDays.KTRVProj");
const QString kTextsWithDelimiters = QStringLiteral(WATTLORE_FIXTURES "/data/TextsWithDelimiters.KTRVProj");
const QString kOlderTypeEfficiency = QStringLiteral(WATTLORE_FIXTURES "/data/OlderTypeEfficiency.KTRVProj");

class ProjectFileTest : public DataTest {
 protected:
  // Loads program defaults on top of the base setup, so every test starts with the same currency,
  // units and carbon factors.
  void SetUp() override {
    DataTest::SetUp();
    ProgramSettings().Load_Opt2();
  }

  TProjectAnalysis& Project() { return *ProjectAnalysis(); }
  // Systems are numbered from 1, as every loop below uses them.
  TEnergySystem& System(int index) { return *Project().SystemAnalysis(index); }

  // Opens a file as the main window does: check mode, then load mode.
  bool Open(const QString& fileName) {
    // The && stops after a refused check, so load mode never runs on content that the check
    // rejected.
    return Read_Project_File(fileName, ProjectReadCheck) && Read_Project_File(fileName, ProjectReadLoad);
  }
  bool OpenContent(const QByteArray& content) {
    return Read_Project_Content(content, ProjectReadCheck) && Read_Project_Content(content, ProjectReadLoad);
  }

  // A project whose every applied value differs between systems and fits its slot's precision.
  void FillProject(int count) {
    ProjectSession().Customer.Project = u"Plant é € ✓"_s;  // the tick has no code in the file's code page
    // The trailing blank checks that reading does not trim texts.
    ProjectSession().Customer.Company = u"Riverside Paper Mill "_s;
    ProjectSession().Customer.Contact = u"Jane Doe"_s;
    ProjectSession().Customer.E_Mail = u"jane@example.com"_s;
    ProjectSession().Customer.Project_Type = 1;
    ProjectSession().Customer.Utility_Name = u"City Power"_s;
    ProjectSession().Customer.Utility_Rate = 0.125f;
    ProjectSession().Customer.Kw_Kva = 1;
    ProjectSession().Settings.CurrencyMode = 3;
    ProjectSession().Settings.CustomCurrency = u"CHF"_s;
    ProjectSession().Settings.MetricUnits = true;
    ProjectSession().Settings.CfpTitle = u"Hydro"_s;
    ProjectSession().Settings.Custom1Selected = true;
    ProjectSession().Settings.Custom2Title = u"Second"_s;
    Project().SetPower_Kw_Selected(true);
    Project().SetCarbon_Foot_Print_Selection(2);
    // The third carbon factor gets a value unlike its default, so the round trip shows it came
    // from the file.
    SetSlotValue(SlotCarbonFactor3, false, 0.612f);
    ProjectSession().SetSystemCount(count);
    // The tree order is rebuilt as 1 to count, so the writer has an order naming every system
    // once.
    ProjectSession().SystemOrder.clear();
    for (int i = 1; i <= count; ++i) {
      ProjectSession().SystemOrder << i;
      TEnergySystem& s = System(i);
      s.SetApplication_Description(("System " + std::to_string(i)).c_str());
      // Odd systems get a catalog number and even ones none, so both a written and an omitted CAT
      // item are read back.
      s.SetCatalog_Number(i % 2 ? "CAT-" + std::to_string(i) : std::string());
      s.SetInstallation_Cost(100.0f * i);
      // Values are built from i with modulo so they differ between systems yet stay in each item's
      // accepted range: for i = 250, days per week is 1 + 250 % 7 = 6 and hours per year is 7500.
      s.SetDrive_MotorEfficiency(90 + (i % 10) * 0.5f);
      s.SetDrive_Sell_Price(1000.0f + i);
      s.SetKw_Kva(1);
      s.SetMtr_Hp(0.5f + i * 1.5f);
      s.SetMtr_Eff(80 + (i % 20) * 0.5f);
      s.SetMotor_EfficiencyLostPerRewind((i % 5) * 0.5f);
      s.SetMotor_NumberOfTimesRewound(static_cast<float>(i % 11));
      s.SetMotor_Price(250.0f * (i % 7));
      s.SetSystems(static_cast<std::uint16_t>(1 + i % 100));
      s.SetDays_PerWeek(static_cast<std::uint16_t>(1 + i % 7));
      s.SetHours_PerDay(static_cast<std::uint16_t>(1 + i % 24));
      s.SetHours_PerYear(static_cast<std::uint16_t>(i * 30));
      s.SetHoursSelect(static_cast<std::uint16_t>(i % 2));
      s.SetWeeks_PerYear(static_cast<std::uint16_t>(1 + i % 52));
      s.SetUtility_MotorPowerRebate(i * 2.5f);
      s.SetUtility_MotorPowerRebateInterval(static_cast<std::uint16_t>(i % 2));
      s.SetUtility_MotorPowerRebatePer(i % 2);
      s.SetUtility_Name("City Power");
      s.SetUtility_Rate(0.125f);
    }
  }

  struct TSnapshot {
    QStringList lines;
  };
  // Every applied value of every system in its slot's file format.
  QStringList AppliedValues(int count) {
    QStringList values;
    for (int i = 1; i <= count; ++i) {
      const TEnergySystem& s = System(i);
      values << QString::fromStdString(s.Application_Description())
             << QString::fromStdString(s.Catalog_Number())
             << FormatSlotValue(SlotInstallationCost, true, s.Installation_Cost())
             << FormatSlotValue(SlotDriveMotorEfficiency, true, s.Drive_MotorEfficiency())
             << FormatSlotValue(SlotDrivePrice, true, s.Drive_Sell_Price()) << QString::number(s.Kw_Kva())
             << FormatSlotValue(SlotMotorPower, true, s.Mtr_Hp())
             << FormatSlotValue(SlotMotorEfficiency, true, s.Mtr_Eff())
             << FormatSlotValue(SlotEfficiencyLostPerRewind, true, s.Motor_EfficiencyLostPerRewind())
             << FormatSlotValue(SlotTimesRewound, true, s.Motor_NumberOfTimesRewound())
             << FormatSlotValue(SlotMotorPrice, true, s.Motor_Price()) << QString::number(s.Systems())
             << QString::number(s.Days_PerWeek()) << QString::number(s.Hours_PerDay())
             << QString::number(s.Hours_PerYear()) << QString::number(s.HoursSelect())
             << QString::number(s.Weeks_PerYear())
             << FormatSlotValue(SlotMotorPowerRebate, true, s.Utility_MotorPowerRebate())
             << QString::number(s.Utility_MotorPowerRebateInterval())
             << QString::number(s.Utility_MotorPowerRebatePer()) << QString::fromStdString(s.Utility_Name())
             << FormatSlotValue(SlotUtilityRate, true, s.Utility_Rate());
    }
    return values;
  }
};

TEST_F(ProjectFileTest, RoundTripReproducesEveryAppliedValue) {
  // 250 is the most systems a file may hold, as the block limit test shows, so both the smallest
  // and the largest project are written and read.
  for (const int count : {1, 250}) {
    // Each pass starts from fresh data, so the second pass does not inherit the first pass's
    // systems.
    ASSERT_TRUE(InitializeProjectData());
    ProgramSettings().Load_Opt2();
    FillProject(count);
    const QStringList written = AppliedValues(count);
    const QString file = TempPath(u"RoundTrip.KTRVProj"_s);
    TCustomerInfoWizardFields fields;
    ASSERT_TRUE(Write_Project_File(file, fields));

    // Everything is wiped before opening, so every value checked afterwards must have come from
    // the file.
    ASSERT_TRUE(InitializeProjectData());
    ProgramSettings().Load_Opt2();
    ASSERT_TRUE(Open(file)) << Messages.Texts.join(u'\n').toStdString();
    EXPECT_TRUE(Messages.Texts.isEmpty());
    EXPECT_EQ(ProjectSession().SystemCount(), count);
    EXPECT_EQ(AppliedValues(count), written);
    // The tick has no byte in the file's code page and comes back as a question mark, while é and
    // € survive.
    EXPECT_EQ(ProjectSession().Customer.Project, u"Plant é € ?"_s);
    EXPECT_EQ(ProjectSession().Customer.Company, u"Riverside Paper Mill "_s) << "a trailing blank is kept";
    EXPECT_EQ(ProjectSession().Customer.Project_Type, 1);
    EXPECT_EQ(ProjectSession().Customer.Utility_Rate, 0.125f);
    EXPECT_EQ(ProjectSession().Settings.CurrencyMode, 3);
    EXPECT_EQ(ProjectSession().Settings.CurrencySymbol, u"CHF"_s);
    EXPECT_TRUE(ProjectSession().Settings.MetricUnits);
    EXPECT_TRUE(Project().Power_Kw_Selected());
    EXPECT_EQ(Project().Carbon_Foot_Print_Selection(), 2);
    EXPECT_DOUBLE_EQ(Project().Cfp_Lbs3(), 0.612);
    EXPECT_EQ(ProjectSession().Settings.CfpTitle, u"Hydro"_s);
    EXPECT_TRUE(ProjectSession().Settings.Custom1Selected);
    EXPECT_EQ(ProjectSession().Settings.Custom2Title, u"Second"_s);
    // Opening a project puts its settings in force, so loading it must write none of them to the
    // program's store.
    EXPECT_TRUE(ProjectSession().ProjectSettingsInForce);
    EXPECT_FALSE(ProgramSettings().Store.ValueExists(u"PROGRAM"_s, u"CS"_s))
        << "no project setting is stored";
  }
}

TEST_F(ProjectFileTest, SystemsAreWrittenInTreeOrder) {
  FillProject(3);
  ProjectSession().SystemOrder = {3, 1, 2};
  TCustomerInfoWizardFields fields;
  // Latin-1 maps each byte to one character, so the indexOf positions follow the bytes.
  const QString text = QString::fromLatin1(Project_File_Content(fields));
  EXPECT_LT(text.indexOf(u"APP=System 3"_s), text.indexOf(u"APP=System 1"_s));
  EXPECT_LT(text.indexOf(u"APP=System 1"_s), text.indexOf(u"APP=System 2"_s));
  ProjectSession().SystemOrder = {3, 3, 1};  // stale: falls back to index order, every system once
  const QString fallback = QString::fromLatin1(Project_File_Content(fields));
  // With a stale order every system is still written exactly once, in index order.
  EXPECT_EQ(fallback.count(u"[SYSTEM ITEM START]"_s), 3);
  EXPECT_LT(fallback.indexOf(u"APP=System 1"_s), fallback.indexOf(u"APP=System 2"_s));
}

TEST_F(ProjectFileTest, TheExampleFileComesBackAsWritten) {
  ASSERT_TRUE(Open(kExampleProjectFile)) << Messages.Texts.join(u'\n').toStdString();
  EXPECT_EQ(ProjectSession().SystemCount(), 1);
  EXPECT_EQ(ProjectSession().Customer.Project, u"North Plant Ventilation"_s);
  EXPECT_EQ(System(1).Drive_MotorEfficiency(), 95.4f);
  EXPECT_EQ(System(1).Motor_NumberOfTimesRewound(), 2);

  TCustomerInfoWizardFields fields;
  const QString out = TempPath(u"Out.KTRVProj"_s);
  ASSERT_TRUE(Write_Project_File(out, fields));
  // Splitting on '\n' alone keeps each '\r' inside the lines, so the line ends are compared as
  // well.
  QList<QByteArray> expected = ReadBytes(kExampleProjectFile).split('\n');
  QList<QByteArray> written = ReadBytes(out).split('\n');
  ASSERT_EQ(written.size(), expected.size());
  for (qsizetype i = 0; i < expected.size(); ++i) {
    // The date line holds the time of saving, so only its prefix is compared.
    if (expected[i].startsWith("DATE       : ")) {
      EXPECT_TRUE(written[i].startsWith("DATE       : "));
      continue;
    }
    // The minimum head is kept, although no result uses it.
    EXPECT_EQ(written[i], expected[i]) << "line " << i + 1;
  }
}

// The project's Step 2 values (alternate rate, demand charge and its rebate, the incentive and
// its interval) are written into every block; they are read back, so a reopened project
// computes with them and saves them again, and a project opened after another has its own.
TEST_F(ProjectFileTest, TheStep2ValuesComeBackWithTheProject) {
  // The example holds zeros or defaults for these items; each is replaced by a distinct value so
  // that reading and writing it can be seen.
  QByteArray withValues = ReadBytes(kExampleProjectFile);
  withValues.replace("ART=0.100", "ART=0.050")
      .replace("DCH=0.00", "DCH=12.50")
      .replace("DMR=0.00", "DMR=4.00")
      .replace("URB=0.0", "URB=500.0")
      .replace("URI=1", "URI=0");
  ASSERT_TRUE(OpenContent(withValues)) << Messages.Texts.join(u'\n').toStdString();
  // URB and URI are read as project-wide values, while ART, DCH and DMR belong to the system.
  EXPECT_EQ(Project().Utility_Rebate(), 500.0);
  EXPECT_EQ(Project().Utility_IncentiveRebateInterval(), 0);
  EXPECT_EQ(System(1).Alternate_Rate(), 0.05f);
  EXPECT_EQ(System(1).Demand_Charge(), 12.5f);
  EXPECT_EQ(System(1).Demand_Rebate(), 4.0f);

  TCustomerInfoWizardFields fields;
  const QByteArray saved = Project_File_Content(fields);
  // Enclosing each item in CRLF lets it match only a whole line; URB must also be directly
  // followed by URI.
  for (const char* item :
       {"\r\nART=0.050\r\n", "\r\nDCH=12.50\r\n", "\r\nDMR=4.00\r\n", "\r\nURB=500.0\r\nURI=0\r\n"})
    EXPECT_TRUE(saved.contains(item)) << item << " is not in\n" << saved.toStdString();

  // Opening the untouched example afterwards must bring back its own values, not those of the
  // project opened before.
  ASSERT_TRUE(Open(kExampleProjectFile));
  EXPECT_EQ(Project().Utility_Rebate(), 0.0);
  EXPECT_EQ(Project().Utility_IncentiveRebateInterval(), 1);
  EXPECT_EQ(System(1).Demand_Charge(), 0.0f);
}

// The captions of the flow points and the mark of a price typed over come back as saved: a
// new system's first point is "100%".
TEST_F(ProjectFileTest, TheFlowPointCaptionsAndThePriceMarkComeBack) {
  QByteArray withCaptions = ReadBytes(kExampleProjectFile);
  // Only the first two captions are given and the rest stay empty; ASC=1 sets the typed-over mark
  // that AutoSearchChanged reports.
  withCaptions.replace("FPL=,,,,,,,,,;", "FPL=100%,half flow,,,,,,,,;").replace("ASC=0", "ASC=1");
  ASSERT_TRUE(OpenContent(withCaptions)) << Messages.Texts.join(u'\n').toStdString();
  EXPECT_EQ(System(1).Flow_PercentLabel(1), "100%");
  EXPECT_EQ(System(1).Flow_PercentLabel(2), "half flow");
  EXPECT_EQ(System(1).Flow_PercentLabel(3), "");
  EXPECT_TRUE(System(1).AutoSearchChanged());
  TCustomerInfoWizardFields fields;
  const QByteArray saved = Project_File_Content(fields);
  EXPECT_TRUE(saved.contains("\r\nFPL=100%,half flow,,,,,,,,;\r\n"));
  EXPECT_TRUE(saved.contains("\r\nASC=1\r\n"));
}

// The stricter value checks leave every shipped example and every fixture openable.
TEST_F(ProjectFileTest, EveryExampleAndFixtureOpens) {
  // An empty folder listing is itself a failure, so a wrong folder cannot pass unnoticed.
  for (const QString& folder :
       {QStringLiteral(WATTLORE_EXAMPLES), QStringLiteral(WATTLORE_FIXTURES "/data")}) {
    const QFileInfoList files = QDir(folder).entryInfoList({u"*.KTRVProj"_s}, QDir::Files);
    EXPECT_FALSE(files.isEmpty()) << folder.toStdString();
    for (const QFileInfo& file : files)
      EXPECT_TRUE(Open(file.filePath()))
          << file.fileName().toStdString() << ": " << Messages.Texts.join(u' ').toStdString();
  }
}

TEST_F(ProjectFileTest, InvalidFilesAndTheirMessages) {
  // Each case replaces one piece of the example text; an empty message means no message at all,
  // and valid is the check mode's answer.
  struct Case {
    QByteArray from;
    QByteArray to;
    QString message;  // empty: no message
    bool valid;
  };
  // Ranges pinned down by the cases: motor power up to 5000, with 0 and 0.1 accepted and negatives
  // refused; motor efficiency 0 or from 50, with 100.1 refused; drive efficiency 0 or from 50;
  // utility rate 11 or below 0 refused; 1 to 250 systems; peak flags 0 or 1; hours per day not 0.
  // Each message names the line of the changed entry in the content, so an entry added after MHP
  // is reported one line further down.
  const Case cases[] = {
      {"MHP=50.0", "MHP=5001", u"Motor: Power Error: Line 80."_s, false},
      {"MHP=50.0", "MHP=5000", {}, true},
      {"MHP=50.0", "MHP=-3", u"Motor: Power Error: Line 80."_s, false},
      // Earlier versions wrote a small kW motor as 0.1 HP, an unentered power as 0.0.
      {"MHP=50.0", "MHP=0.1", {}, true},
      {"MHP=50.0", "MHP=0.0", {}, true},
      {"MHP=50.0", "MHP=abc", u"Motor: Power Error: Line 80."_s, false},
      {"MHP=50.0", "MHP=50.0\r\nMKW=3730", u"Motor: Power Error: Line 81."_s, false},
      {"MHP=50.0", "MHP=50.0\r\nMKW=-1", u"Motor: Power Error: Line 81."_s, false},
      {"MHP=50.0", "MHP=1e309", u"Motor: Power Error: Line 80."_s, false},
      {"MHP=50.0", "MHP=99999999999999999999", u"Motor: Power Error: Line 80."_s, false},
      {"MHP=50.0", "MHP=1e-400", u"Motor: Power Error: Line 80."_s, false},
      // An efficiency saved before it was entered (0) opens as an incomplete system.
      {"MEF=86.0", "MEF=0", {}, true},
      {"MEF=86.0", "MEF=0.0", {}, true},
      {"MEF=86.0", "MEF=0.1", u"Motor Efficiency Error: Line 76."_s, false},
      {"MEF=86.0", "MEF=abc", u"Motor Efficiency Error: Line 76."_s, false},
      {"DME=95.4", "DME=0.0", {}, true},
      {"DME=95.4", "DME=-0.1", u"Drive: Motor Efficiency Error: Line 67."_s, false},
      {"INC=1200", "INC=abc", u"Drive Installation Cost Error: Line 66."_s, false},
      {"MEF=86.0", "MEF=-91", u"Motor Efficiency Error: Line 76."_s, false},
      {"MEF=86.0", "MEF=50", {}, true},
      {"DME=95.4", "DME=49.9", u"Drive: Motor Efficiency Error: Line 67."_s, false},
      {"URT=0.100", "URT=-0.1", u"Utility Rate Error: Line 99."_s, false},
      {"MPR=1500", "MPR=-1", u"Motor Price Error: Line 81."_s, false},
      {"HPY=8760", "HPY=99999999999999999999", u"Hours per Year Error: Line 87."_s, false},
      {"MHR=10.0", "MHR=-3", {}, true},
      {"MFL=0.0", "MFL=1e309", {}, true},
      {"MHP=50.0", "mhp=  5001 ", u"Motor: Power Error: Line 80."_s, false},
      {"MHP=50.0", "MHP=", {}, true},
      {"ATP=0", "ATP=abc", {}, true},
      {"ATP=0", "ATP=3", u"Application Type Error: Line 62."_s, false},
      {"NSY=1", "NSY=250", {}, true},
      {"NSY=1", "NSY=251", u"Number of Systems Error: Line 84."_s, false},
      {"FTC=100,0,0,0,0,0,0,0,0,0;", "FTC=100,0,0,0,0,0,0,0,0;", u"Flow Percent Error: Line 71."_s, false},
      {"FTC=100,0,0,0,0,0,0,0,0,0;", "FTC=100,,,,,,,,,;", {}, true},
      {"FTC=100,0,0,0,0,0,0,0,0,0;", "FTC=", u"Flow Percent Error: Line 71."_s, false},
      {"DTC=100,0,0,0,0,0,0,0,0,0;", "DTC=101,0,0,0,0,0,0,0,0,0;", u"Flow Time Error: Line 73."_s, false},
      {"PRS=0,0,0,0,0,0,0,0,0,0;", "PRS=2,0,0,0,0,0,0,0,0,0;", u"Is Peak Error: Line 69."_s, false},
      {"PRS=0,0,0,0,0,0,0,0,0,0;", "PRS=x,0,0,0,0,0,0,0,0,0;", {}, true},
      {"HPD=24", "HPD=0", u"Hours per Day Error: Line 86."_s, false},
      {"MEF=86.0", "MEF=100.1", u"Motor Efficiency Error: Line 76."_s, false},
      {"URT=0.100", "URT=11", u"Utility Rate Error: Line 99."_s, false},
      {"URI=1", "URI=2", u"Incentive Rebate Interval Error: Line 94."_s, false},
      {"[CFP01]\r\n0.705", "[CFP01]\r\n3.5", u"CFP Ratio Error: Line 18."_s, false},
      {"[CFP01]\r\n0.705", "[CFP01]\r\n2.9", {}, true},
      {"[CFP01]\r\n0.705", "[CFP01]\r\n-1e308", u"CFP Ratio Error: Line 18."_s, false},
      {"[CFP01]\r\n0.705", "[CFP01]\r\n-0.001", u"CFP Ratio Error: Line 18."_s, false},
      {"[CFP01]\r\n0.705", "[CFP01]\r\n1e309", u"CFP Ratio Error: Line 18."_s, false},
      {"[CFP01]\r\n0.705", "[CFP01]\r\n\r\n", {}, true},
      {"[PROJECT-TYPE]\r\n1", "[PROJECT-TYPE]\r\n2", u"Project Type Error: Line 28."_s, false},
      {"[PROJECT-TYPE]\r\n1", "[PROJECT-TYPE]\r\nx", u"Project Type Error: Line 28."_s, false},
      {"1.0000,0.8100", "1.0000;0.8100", u"Inlet Vane Efficiency Error: Line 53."_s, false},
      {"0.0490,0.0179,0.0033\r\n[INLET", "0.0490,0.0179,\r\n[INLET", {}, true},
      {"0.0490,0.0179,0.0033\r\n[INLET", "0.0490,,0.0033\r\n[INLET",
       u"Outlet Damper Efficiency Error: Line 51."_s, false},
      {"[SYSTEM ITEM END]", "", u"Error: Item not closed."_s, false},
      {"[SYSTEM ITEM END]", "[system item end]   ", {}, true},
      {"[POWER]\r\nHP", "  [power]\r\nHP", {}, true},
      {"[POWER]\r\nHP", "[POWER]\r\nWATT", {}, false},
      {"[CURRENCY MODE]\r\n1", "[CURRENCY MODE]\r\n", {}, false},
      {"[UNKNOWN]", "[UNKNOWN]", {}, true},
      {"UNM=City Power",
       "UNM=City Power\r\nMHP=1\r\nMHP=1\r\nMHP=1\r\nMHP=1\r\nMHP=1\r\nMHP=1\r\nMHP=1\r\n"
       "MHP=1\r\nMHP=1\r\nMHP=1\r\nMHP=1\r\nMHP=1\r\nMHP=1\r\nMHP=1\r\nMHP=1\r\nMHP=1\r\nMHP=1\r\n"
       "MHP=1\r\nMHP=1\r\nMHP=1",
       u"Item Information Error: Line 120."_s, false},
  };
  // Keys and headers match whatever their case and surrounding blanks. A value that is no number
  // is refused for items such as MHP, MEF and INC but let pass for ATP and the peak flags. A curve
  // needs commas, and only its last value may be empty. An unreadable POWER or CURRENCY MODE value
  // refuses the file without a message, while a missing item end gives one.
  const QByteArray example = ReadBytes(kExampleProjectFile);
  for (const Case& c : cases) {
    QByteArray content = example;
    // Every replaced text must exist in the example, or a case would test the unchanged file;
    // [UNKNOWN] is instead added as a new first line.
    ASSERT_TRUE(content.contains(c.from) || c.from == "[UNKNOWN]") << c.from.constData();
    content.replace(c.from, c.to);
    if (c.from == "[UNKNOWN]") content.insert(0, "[UNKNOWN]\r\n");
    Messages.Texts.clear();
    // Only check mode runs, and Messages is cleared first, so exactly this case's message, if any,
    // is compared.
    EXPECT_EQ(Read_Project_Content(content, ProjectReadCheck), c.valid) << c.to.constData();
    EXPECT_EQ(Messages.Texts, c.message.isEmpty() ? QStringList() : QStringList{c.message})
        << c.to.constData();
  }
}

// Each block sets only a motor power; 250 blocks open, while 251 are refused in check mode without
// a message.
TEST_F(ProjectFileTest, SystemBlockLimitAndFilesWithoutProjectSections) {
  const QByteArray block = "[SYSTEM ITEM START]\r\nMHP=20\r\n[SYSTEM ITEM END]\r\n\r\n";
  // The head alone, with no systems at all, already opens as a project.
  const QByteArray head = "[POWER]\r\nKW\r\n[CURRENCY MODE]\r\n0\r\n[DIMENSION MODE]\r\n1\r\n";
  EXPECT_TRUE(OpenContent(QByteArray(head + block.repeated(250))));
  EXPECT_EQ(ProjectSession().SystemCount(), 250);
  EXPECT_EQ(System(250).Mtr_Hp(), 20);
  EXPECT_FALSE(Read_Project_Content(QByteArray(head + block.repeated(251)), ProjectReadCheck));
  EXPECT_TRUE(Messages.Texts.isEmpty());

  EXPECT_TRUE(OpenContent(head)) << "a project without systems";
  EXPECT_EQ(ProjectSession().SystemCount(), 0);

  // Currency and power without dimension: an older single-system file.
  EXPECT_TRUE(
      OpenContent(QByteArray("[POWER]\r\nHP\r\n[CURRENCY MODE]\r\n2\r\n[DIMENSION MODE]\r\n\r\n" + block)));
  // An empty DIMENSION MODE value is accepted here and leaves imperial units and project type 0.
  EXPECT_EQ(ProjectSession().SystemCount(), 1);
  EXPECT_EQ(ProjectSession().Customer.Project_Type, 0);
  EXPECT_FALSE(ProjectSession().Settings.MetricUnits);

  // A dimension mode alone, without power and currency, is refused, again without a message.
  EXPECT_FALSE(Read_Project_Content("[DIMENSION MODE]\r\n1\r\n", ProjectReadCheck));
  EXPECT_TRUE(Messages.Texts.isEmpty());

  // Content in which not one section header is found is no project: refused without a
  // message, like a file with too many systems, instead of opening as a blank project.
  const QString example = QString::fromLatin1(ReadBytes(kExampleProjectFile));
  // The example as UTF-16 with a byte order mark: every ASCII character is followed by a zero
  // byte, so no header text appears in the bytes.
  const QByteArray utf16 =
      QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char*>(example.utf16()), example.size() * 2);
  // Empty content, blank lines, the start of a PNG image, items without any header and the UTF-16
  // copy must each be refused in both modes.
  const QByteArray notProjects[] = {QByteArray(), QByteArray("\r\n\r\n"),
                                    QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                                    QByteArray("MHP=50\r\nAPP=Fan\r\n"), utf16};
  for (const QByteArray& content : notProjects) {
    EXPECT_FALSE(Read_Project_Content(content, ProjectReadCheck)) << content.toHex().left(40).constData();
    EXPECT_FALSE(Read_Project_Content(content, ProjectReadLoad)) << content.toHex().left(40).constData();
  }
  EXPECT_TRUE(Messages.Texts.isEmpty());
  // A dimension mode alone was refused above, but a project name alone opens.
  EXPECT_TRUE(OpenContent("[PROJECT]\r\nJust a name\r\n")) << "one recognised section is enough";
}

TEST_F(ProjectFileTest, LineEndsCtrlZAndEncoding) {
  QByteArray content = ReadBytes(kExampleProjectFile);
  // The single bytes 0xE9 and 0x80 must read as é and €, and the trailing blank must be kept.
  content.replace("North Plant Ventilation", "Caf\xe9 \x80 plant ");
  // Bare LF line ends must be read like CRLF.
  content.replace("\r\n", "\n");
  // Everything after Ctrl-Z is ignored, so the unclosed item start written there raises no error.
  content.append("\x1A[SYSTEM ITEM START]\ngarbage after the end of the file");
  ASSERT_TRUE(OpenContent(content)) << Messages.Texts.join(u'\n').toStdString();
  EXPECT_EQ(ProjectSession().Customer.Project, u"Café € plant "_s);
  EXPECT_EQ(ProjectSession().SystemCount(), 1);

  TCustomerInfoWizardFields fields;
  const QByteArray written = Project_File_Content(fields);
  // Written back, the same two bytes reappear and the line ends are CRLF again.
  EXPECT_TRUE(written.contains("[PROJECT]\r\nCaf\xe9 \x80 plant \r\n"));
  EXPECT_TRUE(written.contains("[CONTACT]\r\n[COMPANY]\r\n")) << "an empty field leaves its header alone";
  EXPECT_FALSE(written.contains("CAT=")) << "an empty item is left out";
  EXPECT_TRUE(written.endsWith("[SYSTEM ITEM END]\r\n\r\n"));
}

TEST_F(ProjectFileTest, OlderVariantsAreRead) {
  // An older file type whose efficiencies are fractions: MEF=0.9 is scaled to 90, and the drive
  // efficiency, not given in the file, reads 90 as well.
  const QByteArray pelmar =
      "[FILE INFO]\r\n  File Type :  Pelmar Energy File 1.0\r\n[POWER]\r\nHP\r\n[CURRENCY MODE]\r\n1\r\n"
      "[DIMENSION MODE]\r\n0\r\n[SYSTEM ITEM START]\r\nMEF=0.9\r\nURB=12.5\r\nUMR=5\r\nURI=0\r\nUMI=1\r\n"
      "[SYSTEM ITEM END]\r\n";
  ASSERT_TRUE(OpenContent(pelmar)) << Messages.Texts.join(u'\n').toStdString();
  EXPECT_FLOAT_EQ(System(1).Mtr_Eff(), 90);
  EXPECT_FLOAT_EQ(System(1).Drive_MotorEfficiency(), 90);

  // In this older file, URB and URI are read into the system's motor power rebate and its
  // interval, whereas a current file treats them as project values.
  EXPECT_EQ(System(1).Utility_MotorPowerRebate(), 12.5f);
  EXPECT_EQ(System(1).Utility_MotorPowerRebateInterval(), 0);

  // The fraction is scaled as read: the same motor as a current file's 52.5 %.
  ASSERT_TRUE(Open(kOlderTypeEfficiency)) << Messages.Texts.join(u'\n').toStdString();
  EXPECT_EQ(System(1).Mtr_Eff(), 52.5f);
  QByteArray current = ReadBytes(kOlderTypeEfficiency);
  // With the current file type, the same motor is written as 52.5, and that value is read
  // unscaled.
  current.replace("PELMAR ENERGY FILE 1.0", "WATTLORE FILE 2.1.0.2").replace("MEF=0.525", "MEF=52.5");
  ASSERT_TRUE(OpenContent(current));
  EXPECT_EQ(System(1).Mtr_Eff(), 52.5f);

  // Another older kind of file. Its INFO lines are taken by position: the first is the contact,
  // the tenth the project name and the eleventh the first custom title. Its DATA ENERGY SAVER
  // entries are taken by number: 001 hours per day, 002 days per week, 004 utility rate, 005 motor
  // power, 006 motor efficiency and 076 the first carbon ratio.
  const QByteArray des =
      "[POWER]\r\nHP\r\n[CURRENCY MODE]\r\n2\r\n[APPLICATION]\r\npump\r\n[INFO]\r\nJane "
      "Doe\r\nEngineer\r\nAcme\r\n"
      "1 Road\r\n12345\r\nLand\r\n555\r\n556\r\na@b.c\r\nLegacy Pump\r\nMy Curve 1\r\n\r\nignored\r\n"
      "[DATA ENERGY SAVER]\r\nP001=A1-01=16;\r\nP002=A1-02=5;\r\nP005=A1-05=75.5\r\nP006=A1-06=88.5\r\n"
      "P004=A1-04=0.125\r\nP076=A1-76=0.8;\r\nP071=A1-71=1;\r\nP030=A1-30=0.5;\r\n";
  // The application "pump" gives project type 0.
  ASSERT_TRUE(OpenContent(des)) << Messages.Texts.join(u'\n').toStdString();
  EXPECT_EQ(ProjectSession().SystemCount(), 1);
  EXPECT_EQ(ProjectSession().Customer.Project_Type, 0);
  EXPECT_EQ(ProjectSession().Customer.Contact, u"Jane Doe"_s);
  EXPECT_EQ(ProjectSession().Customer.Project, u"Legacy Pump"_s);
  EXPECT_EQ(ProjectSession().Settings.CurrencyMode, 2);
  EXPECT_EQ(System(1).Hours_PerDay(), 16);
  EXPECT_EQ(System(1).Days_PerWeek(), 5);
  EXPECT_EQ(System(1).Mtr_Hp(), 75.5f);
  EXPECT_EQ(System(1).Mtr_Eff(), 88.5f);
  EXPECT_EQ(ProjectSession().Customer.Utility_Rate, 0.125f);
  EXPECT_DOUBLE_EQ(Project().Cfp_Lbs1(), 0.8);
  EXPECT_TRUE(ProjectSession().Settings.Custom1Selected);
  EXPECT_EQ(ProjectSession().Settings.Custom1Title, u"My Curve 1"_s);
  EXPECT_TRUE(ProjectSession().Settings.Custom2Title.isEmpty());

  // Each content is read in check mode alone, and its message names the second line, where the bad
  // entry sits. Entry numbers must have three digits and be known, and each value must be a number
  // followed by nothing but the semicolon.
  const std::pair<QByteArray, QString> errors[] = {
      {"[DATA ENERGY SAVER]\r\nP1=A1-01=3;\r\n", u"Data Energy Saver Error: Line 2."_s},
      {"[DATA ENERGY SAVER]\r\nP099=A1-99=1;\r\n", u"Data Energy Saver Error: Line 2."_s},
      {"[DATA ENERGY SAVER]\r\nP001=A1-01=;;\r\n", u"Data Energy Saver Error: Line 2."_s},
      {"[DATA ENERGY SAVER]\r\nP001=A1-01=1x;\r\n", u"Data Energy Saver Error: Line 2."_s},
      {"[APPLICATION]\r\nBLOWER\r\n", u"Application Type Error: Line 2."_s},
      // Values applied to the calculation keep to their inputs' ranges here too, and a value
      // out of its range gets the message of its item.
      {"[DATA ENERGY SAVER]\r\nP005=A1-05=-3;\r\n", u"Motor: Power Error: Line 2."_s},
      {"[DATA ENERGY SAVER]\r\nP005=A1-05=5001;\r\n", u"Motor: Power Error: Line 2."_s},
      {"[DATA ENERGY SAVER]\r\nP001=A1-01=25;\r\n", u"Hours per Day Error: Line 2."_s},
      {"[DATA ENERGY SAVER]\r\nP006=A1-06=49;\r\n", u"Motor Efficiency Error: Line 2."_s},
      {"[DATA ENERGY SAVER]\r\nP004=A1-04=11;\r\n", u"Utility Rate Error: Line 2."_s},
      {"[DATA ENERGY SAVER]\r\nP073=A1-73=2;\r\n", u"Motor Power Rebate Interval Error: Line 2."_s},
      {"[DATA ENERGY SAVER]\r\nP076=A1-76=-0.5;\r\n", u"CFP Ratio Error: Line 2."_s},
      {"[DATA ENERGY SAVER]\r\nP074=A1-74=3.5;\r\n", u"CFP Ratio Error: Line 2."_s},
      // An older file's efficiency fraction is checked after scaling.
      {"[FILE INFO]\r\nFILE TYPE : PELMAR ENERGY FILE\r\n[SYSTEM ITEM START]\r\nMEF=86\r\n",
       u"Motor Efficiency Error: Line 4."_s},
      {"[FILE INFO]\r\nFILE TYPE : PELMAR ENERGY FILE\r\n[SYSTEM ITEM START]\r\nMEF=0.49\r\n",
       u"Motor Efficiency Error: Line 4."_s},
  };
  // In the last two cases, scaling turns 86 into 8600 and 0.49 into 49, and both fall outside the
  // efficiency range.
  for (const auto& [content, message] : errors) {
    Messages.Texts.clear();
    EXPECT_FALSE(Read_Project_Content(content, ProjectReadCheck));
    EXPECT_EQ(Messages.Texts, QStringList{message}) << content.constData();
  }
}

// Check mode must change neither the open project's values nor its settings, even when the content
// differs.
TEST_F(ProjectFileTest, CheckModeLeavesTheProjectAndProgramSetupAlone) {
  ASSERT_TRUE(Open(kExampleProjectFile));
  const float power = System(1).Mtr_Hp();
  QByteArray other = ReadBytes(kExampleProjectFile);
  other.replace("MHP=50.0", "MHP=75.0").replace("[CUSTOM1 TITLE]\r\nCustom 1", "[CUSTOM1 TITLE]\r\nOther");
  ASSERT_TRUE(Read_Project_Content(other, ProjectReadCheck));
  EXPECT_EQ(System(1).Mtr_Hp(), power);
  EXPECT_EQ(ProjectSession().Settings.Custom1Title, u"Custom 1"_s);
  // The document holds what was read.
  const std::optional<TProjectDocument> document = ReadProjectDocument(other);
  ASSERT_TRUE(document.has_value());
  ASSERT_EQ(document->Systems.size(), 1u);
  EXPECT_EQ(document->Systems[0]->Mtr_Hp(), 75.0f);
  EXPECT_EQ(document->Custom1Title, u"Other"_s);
  EXPECT_EQ(System(1).Mtr_Hp(), power);
}

TEST_F(ProjectFileTest, FileErrorsOnOpeningAndSaving) {
  // A missing file and an unwritable path both give the single warning "File Error.".
  EXPECT_FALSE(Read_Project_File(TempPath(u"missing.KTRVProj"_s), ProjectReadCheck));
  EXPECT_EQ(Messages.Texts, QStringList{u"File Error."_s});
  EXPECT_EQ(Messages.Kinds.constFirst(), TMsgKind::Warning);

  Messages.Texts.clear();
  TCustomerInfoWizardFields fields;
  EXPECT_FALSE(Write_Project_File(TempPath(u"no/such/folder/x.KTRVProj"_s), fields));
  EXPECT_EQ(Messages.Texts, QStringList{u"File Error."_s});

  // Saving over a file replaces it whole and leaves nothing else beside it.
  const QString target = TempPath(u"Saved.KTRVProj"_s);
  // A longer file of filler is overwritten: the result starts with the project header, holds no
  // filler, and no second file remains in the folder.
  WriteBytes(target, QByteArray(100000, 'x'));
  Messages.Texts.clear();
  ASSERT_TRUE(Write_Project_File(target, fields));
  EXPECT_TRUE(ReadBytes(target).startsWith("[FILE INFO]\r\n"));
  EXPECT_FALSE(ReadBytes(target).contains(QByteArray(10, 'x')));
  EXPECT_EQ(QDir(QFileInfo(target).path()).entryList(QDir::Files).size(), 1);
  EXPECT_TRUE(Messages.Texts.isEmpty());
}

// Huge and malformed contents end with the reader's answer: refused or taken, with the one
// message the person sees, in both reading modes (the benchmarks measure how long they take).
TEST_F(ProjectFileTest, PathologicalInputsEndQuickly) {
  // Each input is read in both modes, and both modes must agree on the answer and on the messages.
  struct TCase {
    const char* What;
    QByteArray Input;
    bool Accepted;
    QStringList Shown;
  };
  // Even 200,000 item starts give one "not closed" message. Separators in the file info are
  // accepted. Commas filling a curve or a duty cycle are refused with that item's message. Control
  // characters alone are no project.
  const TCase cases[] = {
      {"no header in 3 MB", QByteArray(3'000'000, 'A'), false, {}},
      {"200,000 items opened",
       QByteArray("[SYSTEM ITEM START]\r\n").repeated(200'000),
       false,
       {u"Error: Item not closed."_s}},
      {"2 MB of separators in the file info",
       QByteArray("[FILE INFO]\r\n") + QByteArray(2'000'000, ':'),
       true,
       {}},
      {"2 MB of commas in a curve",
       QByteArray("[OUTLET DAMPER EFFICIENCY]\r\n") + QByteArray(2'000'000, ','),
       false,
       {u"Outlet Damper Efficiency Error: Line 2."_s}},
      {"2 MB of commas in a duty cycle",
       QByteArray("[SYSTEM ITEM START]\r\nFTC=") + QByteArray(2'000'000, ',') + "\r\n",
       false,
       {u"Flow Percent Error: Line 2."_s}},
      {"control characters", QByteArray("\0\xff\r\r\n\n\x1a", 7), false, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    for (const int mode : {ProjectReadCheck, ProjectReadLoad}) {
      Messages.Texts.clear();
      EXPECT_EQ(Read_Project_Content(c.Input, mode), c.Accepted) << "mode " << mode;
      EXPECT_EQ(Messages.Texts, c.Shown)
          << "mode " << mode << ": " << Messages.Texts.join(u'|').toStdString();
    }
  }
}

// A system counted in hours per year leaves days, hours per day and weeks at 0, which the
// reader refuses: such untouched defaults are left out of the saved block.
TEST_F(ProjectFileTest, RefusedDefaultsAreLeftOutSoTheSavedFileOpensAgain) {
  ASSERT_TRUE(Open(kHoursPerYearWithoutDays)) << Messages.Texts.join(u'\n').toStdString();
  // The values as first opened, compared again after the saved text is reopened.
  const QStringList opened = AppliedValues(2);
  TCustomerInfoWizardFields fields;
  const QByteArray saved = Project_File_Content(fields);
  // The first system's block runs from its APP line to the next system's APP line.
  const QByteArray firstBlock = saved.mid(saved.indexOf("APP=Kiln fan"),
                                          saved.indexOf("APP=Spare pump") - saved.indexOf("APP=Kiln fan"));
  for (const char* left : {"DPW=", "HPD=", "WPY="}) EXPECT_FALSE(firstBlock.contains(left)) << left;
  EXPECT_TRUE(firstBlock.contains("HPY=6000\r\n"));
  // MRM=0 is a default the reader accepts, so it is still written.
  EXPECT_TRUE(firstBlock.contains("MRM=0\r\n")) << "accepted defaults are still written";
  const QByteArray secondBlock = saved.mid(saved.indexOf("APP=Spare pump"));
  // Efficiencies and power never entered are 0, which the reader takes as not entered.
  for (const char* zero : {"DME=0.0\r\n", "MEF=0.0\r\n", "MHP=0.0\r\n"})
    EXPECT_TRUE(secondBlock.contains(zero)) << zero;
  // The second system keeps its days per week, so only values the reader would refuse are left
  // out.
  EXPECT_TRUE(secondBlock.contains("DPW=5\r\n"));

  ASSERT_TRUE(OpenContent(saved)) << Messages.Texts.join(u'\n').toStdString();
  EXPECT_EQ(AppliedValues(2), opened);
}

// Brackets and equals signs inside texts survive both a read and a write followed by a read.
TEST_F(ProjectFileTest, TextsAreKeptAndOnlyALineThatWouldReadAsAHeaderChanges) {
  ASSERT_TRUE(Open(kTextsWithDelimiters)) << Messages.Texts.join(u'\n').toStdString();
  EXPECT_EQ(ProjectSession().Customer.Project, u"Plant [North] = Phase 2"_s);
  EXPECT_EQ(ProjectSession().Customer.Company, u"A=B [x]"_s);
  EXPECT_EQ(System(1).Application_Description(), "Fan [A] = 1");
  EXPECT_EQ(System(1).Catalog_Number(), "X=[9]");
  EXPECT_EQ(ProjectSession().Customer.Utility_Name, u"Power=Co [1]"_s);
  TCustomerInfoWizardFields fields;
  ASSERT_TRUE(OpenContent(Project_File_Content(fields)));
  EXPECT_EQ(ProjectSession().Customer.Project, u"Plant [North] = Phase 2"_s);
  EXPECT_EQ(ProjectSession().Customer.Company, u"A=B [x]"_s);
  EXPECT_EQ(System(1).Application_Description(), "Fan [A] = 1");
  EXPECT_EQ(System(1).Catalog_Number(), "X=[9]");
  EXPECT_EQ(ProjectSession().Customer.Utility_Name, u"Power=Co [1]"_s);

  // Texts that did not come from a file: one that is a section header, line breaks and a
  // Ctrl-Z would change what the file says.
  ProjectSession().Customer.Project = u" [Power] "_s;
  ProjectSession().Customer.Company = u"[Not a header]"_s;
  ProjectSession().Customer.Contact = u"two\r\nlines\x1a"_s;
  const QByteArray written = Project_File_Content(fields);
  // " [Power] " would read as the POWER header, since headers match with blanks around them, so
  // its brackets become parentheses. "[Not a header]" is no known header and stays as it is. CR,
  // LF and Ctrl-Z each become a blank.
  EXPECT_TRUE(written.contains("[PROJECT]\r\n (Power) \r\n[POWER]\r\nHP\r\n"));
  EXPECT_TRUE(written.contains("[COMPANY]\r\n[Not a header]\r\n"));
  EXPECT_TRUE(written.contains("[CONTACT]\r\ntwo  lines \r\n"));
  ASSERT_TRUE(OpenContent(written));
  EXPECT_EQ(ProjectSession().Customer.Project, u" (Power) "_s);
  // The system count of one shows that the changed line no longer opened a section.
  EXPECT_EQ(ProjectSession().SystemCount(), 1);
}

// Values are written with the decimals the float needs to come back identical, even beyond what
// the slot shows: 1200 is written without decimals and 0.001 with three.
TEST_F(ProjectFileTest, ValuesWithMoreDecimalsThanTheirSlotShowComeBackUnchanged) {
  FillProject(1);
  TCustomerInfoWizardFields fields;
  const std::tuple<float, const char*, float, const char*> cases[] = {
      {50.5f, "MHP=50.5\r\n", 1200.0f, "INC=1200\r\n"},
      {50.55f, "MHP=50.55\r\n", 1200.25f, "INC=1200.25\r\n"},
      {0.3f, "MHP=0.3\r\n", 0.001f, "INC=0.001\r\n"},
  };
  for (const auto& [power, powerLine, cost, costLine] : cases) {
    System(1).SetMtr_Hp(power);
    System(1).SetInstallation_Cost(cost);
    const QByteArray written = Project_File_Content(fields);
    EXPECT_TRUE(written.contains(powerLine)) << powerLine;
    EXPECT_TRUE(written.contains(costLine)) << costLine;
    ASSERT_TRUE(OpenContent(written));
    EXPECT_EQ(System(1).Mtr_Hp(), power);
    EXPECT_EQ(System(1).Installation_Cost(), cost);
  }
  // Below the editor's minimum a motor power is still a file's value: it comes back exactly.
  System(1).SetMtr_Hp(std::nextafter(0.2f, 0.0f));
  ASSERT_TRUE(OpenContent(Project_File_Content(fields)));
  EXPECT_EQ(System(1).Mtr_Hp(), std::nextafter(0.2f, 0.0f));
  // A hair past a limit, as a unit conversion leaves a value: written as the limit.
  System(1).SetMtr_Hp(std::nextafter(5000.0f, 6000.0f));
  EXPECT_TRUE(Project_File_Content(fields).contains("MHP=5000.0\r\n"));
}

}  // namespace
