// The systems import: CSV dialects and encodings, headers, every bad-value message, the limit
// on the number of systems, and a realistic plant list with a few bad rows.
#include "data/SystemColumns.h"
#include "data/SystemsCsvImport.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/PrintQString.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

class SystemsCsvImportTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    bool ok = false;
    m_newSystem.Create(ok);
    m_newSystem.SetApplication_Description("New");
    m_newSystem.SetMtr_Hp(50);
    m_newSystem.SetMtr_Eff(86);
    m_newSystem.SetDrive_MotorEfficiency(95);
    m_newSystem.SetMotor_EfficiencyLostPerRewind(1);
    m_newSystem.SetSystems(1);
    m_newSystem.SetHours_PerDay(24);
    m_newSystem.SetDays_PerWeek(7);
    m_newSystem.SetWeeks_PerYear(52);
    m_newSystem.SetHours_PerYear(8760);
    m_newSystem.SetUtility_Rate(0.1f);
    m_newSystem.SetUtility_MotorPowerRebateInterval(1);
    Context.NewSystem = &m_newSystem;
    Context.CurrencySymbol = u"$"_s;
  }

  TSystemImport Import(const QByteArray& bytes) const { return ImportSystemsCsv(bytes, Context); }

  TSystemImportContext Context;

 private:
  TEnergySystem m_newSystem;
};

TEST_F(SystemsCsvImportTest, ReadsEveryDialectAndEncoding) {
  struct TCase {
    const char* what;
    QByteArray bytes;
    std::string name;
    float hp;
  };
  const TCase cases[] = {
      {"comma", "Name,Motor Power\nPump,75\n", "Pump", 75},
      {"no final line end", "Name,Motor Power\nPump,75", "Pump", 75},
      {"CR LF", "Name,Motor Power\r\nPump,75\r\n", "Pump", 75},
      {"quoted separator, quote and line break", "Name,Motor Power\n\"Pump, \"\"big\"\"\nhall 2\",75\n",
       "Pump, \"big\"\nhall 2", 75},
      {"semicolon with decimal comma", "Name;Motor Power\nPump, west;7,5\n", "Pump, west", 7.5f},
      {"semicolon with decimal point", "Name;Motor Power\nPump;7.5\n", "Pump", 7.5f},
      {"UTF-8 with BOM", "\xEF\xBB\xBFName,Motor Power\nP\xC3\xBCmpe,10\n", "P\xC3\xBCmpe", 10},
      {"UTF-8 without BOM", "Name,Motor Power\nP\xC3\xBCmpe \xE2\x82\xAC,10\n", "P\xC3\xBCmpe \xE2\x82\xAC",
       10},
      {"Windows-1252", "Name,Motor Power\nP\xFCmpe \x80,10\n", "P\xC3\xBCmpe \xE2\x82\xAC", 10},
      {"headers in any order, case and blanks", " motor   POWER ,NAME\n10,Pump\n", "Pump", 10},
      {"unit in the header", "Name,Motor Power (HP)\nPump,10\n", "Pump", 10},
      {"blank lines and a blank row", "Name,Motor Power\n\n,\nPump,10\n\n", "Pump", 10},
      {"amount with currency symbol and percent", "Name,Motor Power,Old Efficiency\nPump,$10,90 %\n", "Pump",
       10},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TSystemImport result = Import(c.bytes);
    ASSERT_TRUE(result.Ok()) << result.FileError.toStdString();
    EXPECT_TRUE(result.Problems.isEmpty()) << result.ProblemList().toStdString();
    ASSERT_EQ(result.Systems.size(), 1u);
    EXPECT_EQ(result.Systems[0]->Application_Description(), c.name);
    EXPECT_FLOAT_EQ(result.Systems[0]->Mtr_Hp(), c.hp);
  }
}

TEST_F(SystemsCsvImportTest, EveryHeaderAndAliasNamesItsColumn) {
  for (const TSystemColumnInfo& info : SystemColumns()) {
    QStringList headers = info.Aliases;
    headers << info.Header << info.Header.toUpper() << u" "_s + info.Header + u" (unit)"_s;
    for (const QString& header : headers) {
      SCOPED_TRACE(header.toStdString());
      const std::optional<TSystemColumn> column = SystemColumnForHeader(header);
      ASSERT_TRUE(column.has_value());
      EXPECT_EQ(*column, info.Column);
    }
  }
  EXPECT_EQ(SystemColumnForHeader(u"Motor Power (kW)"_s), TSystemColumn::PowerKw);
  EXPECT_EQ(SystemColumnForHeader(u"Asset No."_s), std::nullopt);
}

TEST_F(SystemsCsvImportTest, EveryColumnReachesItsInput) {
  const TSystemImport result = Import(
      "Name,Description,Motor Power,Power Unit,Old Efficiency,Times Rewound,Loss per Rewind,New Efficiency,"
      "New Motor Cost,Installation Cost,Rewind Cost,Identical Systems,Hours Basis,Hours per Day,Days per "
      "Week,"
      "Weeks per Year,Hours per Year,Electricity Rate,Rebate,Rebate Per,Rebate Interval,Load,"
      "Old Efficiency Basis,Old Efficiency at 25% Load,Old Efficiency at 50% Load,Old Efficiency at 75% Load,"
      "Old Efficiency at 100% Load,New Efficiency Basis,New Efficiency at 25% Load,New Efficiency at 50% "
      "Load,"
      "New Efficiency at 75% Load,New Efficiency at 100% Load,Constant Loss Share,Cost Savings\n"
      "Fan 7,Boiler house,55,kW,91.2,2.5,1.5,95.4,4200.4,1500,800,3,per year,16,5,50,6000,0.092,12.5,"
      "system,yearly,80,measured points,88,90,91,91.5,part-load model,,,,,40,123\n");
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.ProblemList(), QString());
  ASSERT_EQ(result.Systems.size(), 1u);
  const TEnergySystem& s = *result.Systems[0];
  EXPECT_EQ(s.Application_Description(), "Fan 7");
  EXPECT_EQ(s.Catalog_Number(), "Boiler house");
  EXPECT_FLOAT_EQ(s.Mtr_Kw(), 55);
  EXPECT_NEAR(s.Mtr_Hp(), 55 / 0.7457, 0.01);
  EXPECT_FLOAT_EQ(s.Mtr_Eff(), 91.2f);
  EXPECT_FLOAT_EQ(s.Motor_NumberOfTimesRewound(), 3);  // a whole number, rounded as the field shows it
  EXPECT_FLOAT_EQ(s.Motor_EfficiencyLostPerRewind(), 1.5f);
  EXPECT_FLOAT_EQ(s.Drive_MotorEfficiency(), 95.4f);
  EXPECT_FLOAT_EQ(s.Drive_Sell_Price(), 4200);
  EXPECT_FLOAT_EQ(s.Installation_Cost(), 1500);
  EXPECT_FLOAT_EQ(s.Motor_Price(), 800);
  EXPECT_EQ(s.Systems(), 3);
  EXPECT_EQ(s.HoursSelect(), 1);
  EXPECT_EQ(s.Hours_PerDay(), 16);
  EXPECT_EQ(s.Days_PerWeek(), 5);
  EXPECT_EQ(s.Weeks_PerYear(), 50);
  EXPECT_EQ(s.Hours_PerYear(), 6000);
  EXPECT_FLOAT_EQ(s.Utility_Rate(), 0.092f);
  EXPECT_FLOAT_EQ(s.Utility_MotorPowerRebate(), 12.5f);
  EXPECT_EQ(s.Utility_MotorPowerRebatePer(), 1);
  EXPECT_EQ(s.Utility_MotorPowerRebateInterval(), 0);
  EXPECT_FLOAT_EQ(s.Motor_LoadPercent(), 80);
  EXPECT_EQ(s.Motor_EfficiencyBasis(), ebMeasuredPoints);
  EXPECT_EQ(s.Motor_EfficiencyPoints(), (TEfficiencyPoints{88, 90, 91, 91.5f}));
  EXPECT_EQ(s.Drive_MotorEfficiencyBasis(), ebPartLoadModel);
  EXPECT_FLOAT_EQ(s.Motor_ConstantLossShare(), 40);
  EXPECT_EQ(result.Rate, 0.092f);
}

TEST_F(SystemsCsvImportTest, MissingColumnsAndEmptyCellsKeepTheNewSystemsInputs) {
  const TSystemImport result = Import("Name,Old Efficiency,Asset No.,Hours per Year\nPump,,A-17,4000\n");
  ASSERT_EQ(result.Systems.size(), 1u);
  const TEnergySystem& s = *result.Systems[0];
  EXPECT_FLOAT_EQ(s.Mtr_Hp(), 50);
  EXPECT_FLOAT_EQ(s.Mtr_Eff(), 86);
  EXPECT_FLOAT_EQ(s.Drive_MotorEfficiency(), 95);
  EXPECT_EQ(s.HoursSelect(), 1);  // only the yearly hours are given
  EXPECT_EQ(s.Hours_PerYear(), 4000);
  EXPECT_EQ(result.UnknownColumns, QStringList{u"Asset No."_s});
  EXPECT_FALSE(result.Rate.has_value());
}

TEST_F(SystemsCsvImportTest, ReportsEveryBadValueWithLineColumnAndReason) {
  struct TCase {
    QByteArray row;
    QString problem;
  };
  const QByteArray header =
      "Name,Motor Power,Power Unit,Old Efficiency,Times Rewound,Hours Basis,Hours per Day,Rebate,Rebate Per,"
      "Rebate Interval,Old Efficiency Basis,Electricity Rate\n";
  const TCase cases[] = {
      {"A,ten,,,,,,,,,,", uR"(Line 2, column "Motor Power": "ten" is not a number.)"_s},
      {"A,0.1,,,,,,,,,,", uR"(Line 2, column "Motor Power": 0.1 is below the minimum of 0.2.)"_s},
      {"A,5001,,,,,,,,,,", uR"(Line 2, column "Motor Power": 5001 is above the maximum of 5000.0.)"_s},
      {"A,3729,kW,,,,,,,,,", uR"(Line 2, column "Motor Power": 3729 is above the maximum of 3728.5.)"_s},
      {"A,10,PS,,,,,,,,,", uR"(Line 2, column "Power Unit": "PS" is not a power unit (HP or kW).)"_s},
      {"A,,,49.9,,,,,,,,", uR"(Line 2, column "Old Efficiency": 49.9 is below the minimum of 50.0.)"_s},
      {"A,,,,11,,,,,,,", uR"(Line 2, column "Times Rewound": 11 is above the maximum of 10.)"_s},
      {"A,,,,,weekly,,,,,,",
       uR"(Line 2, column "Hours Basis": "weekly" is not an hours basis (per day or per year).)"_s},
      {"A,,,,,,25,,,,,", uR"(Line 2, column "Hours per Day": 25 is above the maximum of 24.)"_s},
      {"A,,,,,,,251,HP,,,", uR"(Line 2, column "Rebate": 251 is above the maximum of 250.0.)"_s},
      {"A,,,,,,,,m2,,,", uR"(Line 2, column "Rebate Per": "m2" is not a rebate basis (HP, kW or system).)"_s},
      {"A,,,,,,,,kW,,,",
       uR"(Line 2, column "Rebate Per": The rebate is per kW, but the project gives motor power in HP.)"_s},
      {"A,,,,,,,,,monthly,,",
       uR"(Line 2, column "Rebate Interval": "monthly" is not a rebate interval (one-time or yearly).)"_s},
      {"A,,,,,,,,,,curve,",
       uR"(Line 2, column "Old Efficiency Basis": "curve" is not an efficiency basis (nameplate, part-load model or measured points).)"_s},
      {"A,,,,,,,,,,,10.5", uR"(Line 2, column "Electricity Rate": 10.5 is above the maximum of 10.000.)"_s},
      {"A,,,,,,,,,,,,extra", u"Line 2: The row has 13 fields, the header only 12."_s},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.row.toStdString());
    const TSystemImport result = Import(header + c.row + '\n');
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.ProblemList(), c.problem);
    EXPECT_TRUE(result.Systems.empty());
    EXPECT_EQ(result.BadRowCount, 1);
  }
}

TEST_F(SystemsCsvImportTest, ReportsAllBadRowsAtOnceAndKeepsTheGoodOnes) {
  const TSystemImport result = Import(
      "Name,Old Efficiency,New Efficiency,Electricity Rate\n"
      "A,90,95,0.09\n"
      "\"B\nsecond line\",x,101,0.09\n"
      "C,91,96,0.10\n"
      "D,92,96,0.09\n");
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.ProblemList(),
            uR"(Line 3, column "Old Efficiency": "x" is not a number.
Line 3, column "New Efficiency": 101 is above the maximum of 100.0.
Line 5, column "Electricity Rate": 0.100 differs from the rate of the project (0.090): a project has one electricity rate.)"_s);
  EXPECT_EQ(result.BadRowCount, 2);
  ASSERT_EQ(result.Systems.size(), 2u);
  EXPECT_EQ(result.SystemLines, (QList<int>{2, 6}));
  EXPECT_EQ(result.Systems[1]->Application_Description(), "D");
  EXPECT_EQ(result.Rate, 0.09f);

  Context.ProjectRate = 0.1f;
  EXPECT_EQ(Import("Name,Electricity Rate\nA,0.1\nB,0.09\n").BadRowCount, 1);
}

TEST_F(SystemsCsvImportTest, TakesTheFirstSystemsUpToTheLimit) {
  QByteArray bytes = "Name,Motor Power\n";
  for (int i = 1; i <= 260; ++i) bytes += "M" + QByteArray::number(i) + ",10\n";
  TSystemImport result = Import(bytes);
  ASSERT_EQ(result.Systems.size(), 250u);
  EXPECT_EQ(result.Systems.back()->Application_Description(), "M250");
  EXPECT_EQ(
      result.LimitMessage,
      u"The file holds 260 systems, more than the 250 the project can take: only the first 250 are imported."_s);

  Context.Capacity = 3;
  result = Import(bytes);
  EXPECT_EQ(result.Systems.size(), 3u);
  EXPECT_EQ(
      result.LimitMessage,
      u"The file holds 260 systems, more than the 3 the project can take: only the first 3 are imported."_s);

  Context.Capacity = 250;
  EXPECT_TRUE(Import("Name,Motor Power\nA,10\nProject Total,\n").LimitMessage.isEmpty());
}

TEST_F(SystemsCsvImportTest, RefusesFilesItCannotUse) {
  const std::pair<QByteArray, QString> cases[] = {
      {"", u"The file is empty."_s},
      {"Asset,Serial\n1,2\n", u"The header row names no known column."_s},
      {"Name,Motor Power\n", u"The file holds no systems."_s},
      {"Name,Motor Power\nProject Total,,\n", u"The file holds no systems."_s},
      {"Name,Motor Power\n\"Pump,10\n", u"A quoted field is not closed: the file ends inside quotes."_s},
      {"Name,HP,Horsepower\nA,1,2\n", uR"(The columns "HP" and "Horsepower" give the same value.)"_s},
      {"Name,Motor Power\nPump,10\n5\" motor,10\n",
       u"Line 3: a quote stands where CSV allows none; a field that holds quotes must be quoted whole, its quotes doubled."_s},
  };
  for (const auto& [bytes, error] : cases) {
    SCOPED_TRACE(bytes.toStdString());
    const TSystemImport result = Import(bytes);
    EXPECT_EQ(result.FileError, error);
    EXPECT_TRUE(result.Systems.empty());
  }
  EXPECT_EQ(ImportSystemsCsvFile(TempPath(u"missing.csv"_s), Context).FileError,
            u"The file cannot be read."_s);
}

TEST_F(SystemsCsvImportTest, ReadsARealisticPlantList) {
  const TSystemImport result =
      ImportSystemsCsvFile(QStringLiteral(WATTLORE_FIXTURES "/data/PlantMotorList.csv"), Context);
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.ProblemList(),
            uR"(Line 12, column "Old Motor Efficiency": 115 is above the maximum of 100.0.
Line 25, column "HP": "75 PS" is not a number.
Line 33, column "Hours/Day": "all day" is not a number.)"_s);
  EXPECT_EQ(result.UnknownColumns, QStringList{u"Asset No."_s});
  ASSERT_EQ(result.Systems.size(), 37u);
  const TEnergySystem& paint = *result.Systems[10];  // after the bad row of line 12
  EXPECT_EQ(paint.Application_Description(), "Cooling tower fan 12");
  EXPECT_EQ(paint.Catalog_Number(), "Paint Shop, Booth 3");
  EXPECT_FLOAT_EQ(paint.Mtr_Hp(), 100);
  EXPECT_EQ(paint.HoursSelect(), 0);
  EXPECT_EQ(paint.Hours_PerDay(), 16);
  EXPECT_EQ(result.Systems[17]->Catalog_Number(), "HVAC \"North\" Wing");
  EXPECT_EQ(result.Systems[17]->Utility_MotorPowerRebatePer(), 1);
}

}  // namespace
