// The developer log and the two dumps: line format, state rules, quiet failure, and the dump of
// the example system and project.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/DebugDump.h"
#include "model/DebugLog.h"
#include "tests/model/ModelTestSupport.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ReadLines(const fs::path& File) {
  std::vector<std::string> Lines;
  std::ifstream Stream(File);
  for (std::string Line; std::getline(Stream, Line);) Lines.push_back(Line);
  return Lines;
}

// A fresh folder per test, removed afterwards.
class TScratchFolder {
 public:
  TScratchFolder() {
    std::random_device Random;
    Folder = fs::temp_directory_path() / ("wattlore_debuglog_" + std::to_string(Random()));
    fs::create_directories(Folder);
  }
  ~TScratchFolder() {
    std::error_code Error;
    fs::remove_all(Folder, Error);
  }
  std::string File(const std::string& Name) const { return (Folder / Name).string(); }
  fs::path Folder;
};

TDebugLog CreatedLog(const std::string& FileName, bool Append) {
  TDebugLog Log;
  bool Success = false;
  Log.Create(Success, {Append, FileName});
  EXPECT_TRUE(Success);
  return Log;
}

// Checks that Expected occur in Lines in this order (other lines may lie between them).
void ExpectInOrder(const std::vector<std::string>& Lines, const std::vector<std::string>& Expected) {
  auto Position = Lines.begin();
  for (const std::string& Line : Expected) {
    Position = std::find(Position, Lines.end(), Line);
    ASSERT_NE(Position, Lines.end()) << "missing or out of order: " << Line;
    ++Position;
  }
}

TEST(DebugLogTest, LineFormatOfEveryValueKind) {
  TScratchFolder Scratch;
  const std::string FileName = Scratch.File("log.txt");
  TDebugLog Log = CreatedLog(FileName, true);
  SetNumberSeparators(".", ",");
  Log.LogValue(true, "L3s");
  Log.LogValue(std::int32_t{8760}, "Hours_PerYear");
  Log.LogValue(0.98, "Kva_Conversion");
  Log.LogValue(std::int32_t{80}, "Flow_Percent", 3);
  Log.LogValue(50.0, "FlowPercent_ShaftPower", 1, 3);
  Log.LogValue(false, "Peak_Select", -1, 5);  // a negative first index writes no brackets
  Log.LogValue("---sta---", "");
  Log.LogValue(std::numeric_limits<double>::infinity(), "FlowControl_PaybackTime", 1);
  Log.LogValue(-1234567.125, "Total");
  SetNumberSeparators(",", ".");  // integers follow the locale, Doubles stay invariant
  Log.LogValue(std::int32_t{8760}, "Hours_PerYear");
  Log.LogValue(1234.5, "Alternate_Rate");
  Log.LogValue(std::string("text as it is"), "Note", 0, 0);
  SetNumberSeparators(".", ",");
  EXPECT_EQ(ReadLines(FileName), (std::vector<std::string>{
                                     "L3s: True",
                                     "Hours_PerYear: 8,760",
                                     "Kva_Conversion: 0.9800000000",
                                     "Flow_Percent[3]: 80",
                                     "FlowPercent_ShaftPower[1, 3]: 50.0000000000",
                                     "Peak_Select: False",
                                     "---sta---",
                                     "FlowControl_PaybackTime[1]: INF",
                                     "Total: -1234567.1250000000",
                                     "Hours_PerYear: 8.760",
                                     "Alternate_Rate: 1234.5000000000",
                                     "Note[0, 0]: text as it is",
                                 }));
}

TEST(DebugLogTest, WritesOnlyWhenInitialized) {
  TScratchFolder Scratch;
  const std::string FileName = Scratch.File("log.txt");
  TDebugLog Log;
  Log.LogValue(true, "L3s");
  EXPECT_FALSE(fs::exists(FileName));

  bool Success = true;
  Log.Create(Success, {true, ""});
  EXPECT_FALSE(Success);
  EXPECT_EQ(Log.ClassState(), Uninitialized);
  Log.LogValue(true, "L3s");

  Log.Create(Success, {true, FileName});
  EXPECT_TRUE(Success);
  EXPECT_EQ(Log.ClassState(), Initialized);
  EXPECT_TRUE(Log.Append());
  EXPECT_EQ(Log.FileName(), FileName);
  EXPECT_FALSE(fs::exists(FileName));  // creating the log writes nothing yet
  Log.LogValue(std::int32_t{1}, "First");
  Log.LogValue(std::int32_t{2}, "Second");
  EXPECT_EQ(ReadLines(FileName), (std::vector<std::string>{"First: 1", "Second: 2"}));
}

TEST(DebugLogTest, WithoutAppendEveryLineStartsTheFileAnew) {
  TScratchFolder Scratch;
  const std::string FileName = Scratch.File("log.txt");
  std::ofstream(FileName) << "older content\n";
  TDebugLog Log = CreatedLog(FileName, false);
  Log.LogValue(std::int32_t{1}, "First");
  Log.LogValue(std::int32_t{2}, "Second");
  EXPECT_EQ(ReadLines(FileName), (std::vector<std::string>{"Second: 2"}));
  // With Append an existing file is extended.
  TDebugLog Appending = CreatedLog(FileName, true);
  Appending.LogValue(std::int32_t{3}, "Third");
  EXPECT_EQ(ReadLines(FileName), (std::vector<std::string>{"Second: 2", "Third: 3"}));
}

TEST(DebugLogTest, AFileThatCannotBeWrittenLosesItsLinesQuietly) {
  TScratchFolder Scratch;
  // A missing folder, and a folder standing where the file should be.
  for (const std::string& FileName : {Scratch.File("missing/log.txt"), Scratch.File("")}) {
    TDebugLog Log = CreatedLog(FileName, true);
    Log.LogValue(true, "L3s");
    Log.LogValue(1.5, "Value");
    EXPECT_EQ(Log.ClassState(), Initialized);
  }
  EXPECT_FALSE(fs::exists(Scratch.Folder / "missing"));
}

TEST(DebugLogTest, DumpFileName) {
  struct TCase {
    const char* ProgramFile;
    const char* Folder;
    const char* Expected;
  };
  const TCase Cases[] = {
      {"wattlore", "/tmp/u", "/tmp/u/VornEnergy_wattlore.log"},
      {"/usr/bin/wattlore", "/tmp/u/", "/tmp/u/VornEnergy_wattlore.log"},
      {"C:\\Program Files\\KTRV32M.EXE", "/tmp/u", "/tmp/u/VornEnergy_KTRV32M.log"},
      {"a.exe.Exe", "/t", "/t/VornEnergy_a.log"},
      {"a.exebak", "/t", "/t/VornEnergy_abak.log"},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(DebugDumpFileName(Case.ProgramFile, Case.Folder), Case.Expected) << Case.ProgramFile;
  EXPECT_EQ(fs::path(DebugDumpFileName()).parent_path(), fs::path(TemporaryFolder()));
}

using DebugDumpTest = ModelTest;

TEST_F(DebugDumpTest, ExampleSystemDumpListsEveryInputAndResultInOrder) {
  TScratchFolder Scratch;
  const std::string FileName = Scratch.File("dump.log");
  const TSystemAnalysis& System = AddExampleSystem();
  System.DebugLog(FileName);
  const std::vector<std::string> Lines = ReadLines(FileName);
  // Markers, 38 settings, 57 inputs and 530 results.
  ASSERT_EQ(Lines.size(), 627u);
  EXPECT_EQ(Lines.front(), "---sta---");
  EXPECT_EQ(Lines.back(), "---stp---");
  ExpectInOrder(Lines, {
                           "---sta---",
                           "Carbon_Foot_Print_Selection: 0",
                           "Cfp_Lbs: 1.0000000000",
                           "Kva_Conversion: 0.9800000000",
                           "L3s: True",
                           "Power_Kw_Selected: False",
                           "FlowPercent_Efficiency[1, 1]: 100.0000000000",
                           "FlowPercent_Efficiency[1, 10]: 100.0000000000",
                           "FlowPercent_Efficiency[2, 1]: 1.0000000000",
                           "Alternate_Rate: 0.1000000015",
                           "Application_Type: 0",
                           "Days_PerWeek: 7",
                           "Drive_MotorEfficiency: 95.4000015259",
                           "Drive_Sell_Price: 5000.0000000000",
                           "Flow_Control: 4",
                           "Flow_IsAcrossTheLine: True",
                           "Flow_Percent[1]: 100",
                           "Flow_Percent[10]: 0",
                           "Flow_Time[1]: 100",
                           "Hours_PerDay: 24",
                           "Hours_PerYear: 8,760",
                           "Installation_Cost: 1200.0000000000",
                           "Motor_EfficiencyLostPerRewind: 1.0000000000",
                           "Motor_NumberOfTimesRewound: 2.0000000000",
                           "Motor_Price: 1500.0000000000",
                           "Mtr_Eff: 86.0000000000",
                           "Mtr_Hp: 50.0000000000",
                           "Peak_Select[1]: False",
                           "Systems: 1",
                           "Utility_MotorPowerRebateInterval: 1",
                           "Utility_Rate: 0.1000000015",
                           "Weeks_PerYear: 52",
                           "OperatingTimePerYear: 8760.0000000000",
                           "FlowPercent_FlowTime[1, 10]: 0.0000000000",
                           "FlowPercent_FlowTime[2, 1]: 100.0000000000",
                           "FlowPercent_ShaftPower[3, 1]: 50.0000000000",
                           "FlowControl_OperatingPowerPerYear[3]: 388829.2857142857",
                           "FlowControl_SavedCostPerYear[1]: 0.0000000000",
                           "FlowControl_SavedCostPerYear[3]: 4646.3883077596",
                           "EquipmentCost: 3500.0000000000",
                           "InstallationCost: 1200.0000000000",
                           "UtilityMotorPowerRebate: 0.0000000000",
                           "PaybackPerYear_SavedOperatingCost[1, 1]: 0.0000000000",
                           "PaybackPerYear_CumulativePaybackTotal[3, 7]: " +
                               NumberToText(System.PaybackPerYear_CumulativePaybackTotal(3, 7), 10, 10,
                                            NumberTextInvariant),
                           "FlowControl_PaybackTime[1]: INF",
                           "FlowControl_PaybackTime[3]: 1.0115383581",
                           "Co2WeightPerPower: 0.0000000000",
                           "FlowControl_SavedCo2WeightPerYear[3]: 0.0000000000",
                           "---stp---",
                       });
}

TEST_F(DebugDumpTest, SystemAndProjectDumpsAppendFramedByMarkers) {
  TScratchFolder Scratch;
  const std::string FileName = Scratch.File("dump.log");
  const TSystemAnalysis& System = AddExampleSystem();
  Project->SetUtility_Rebate(250);
  for (int Round = 0; Round < 2; ++Round) {
    System.DebugLog(FileName);
    Project->DebugLog(FileName);
  }
  const std::vector<std::string> Lines = ReadLines(FileName);
  // Two rounds of a system dump (627 lines) and a project dump (2 markers, 2 settings, 9, 189, 12).
  ASSERT_EQ(Lines.size(), 2 * (627u + 214u));
  const auto ProjectStart = Lines.begin() + 627;
  EXPECT_EQ(ProjectStart[-1], "---stp---");
  const std::vector<std::string> ProjectHead(ProjectStart, ProjectStart + 6);
  EXPECT_EQ(
      ProjectHead,
      (std::vector<std::string>{
          "---sta---",
          "Utility_IncentiveRebateInterval: 1",
          "Utility_Rebate: 250.0000000000",
          "FlowControl_OperatingPowerPerYearTotal[1]: 342365.4033290551",
          "FlowControl_OperatingPowerPerYearTotal[2]: " +
              NumberToText(Project->FlowControl_OperatingPowerPerYearTotal(2), 10, 10, NumberTextInvariant),
          "FlowControl_OperatingPowerPerYearTotal[3]: 388829.2857142857",
      }));
  ExpectInOrder(
      std::vector<std::string>(ProjectStart, ProjectStart + 214),
      {"PaybackPerYear_SavedOperatingCostTotal[1, 1]: 0.0000000000",
       "PaybackPerYear_CumulativePaybackTotal[3, 7]: " +
           NumberToText(Project->PaybackPerYear_CumulativePaybackTotal(3, 7), 10, 10, NumberTextInvariant),
       "FlowControl_SavedOperatingCostPerYearTotal[1]: 0.0000000000", "FlowControl_PaybackTime[1]: INF",
       "FlowControl_SavedCo2WeightPerYearTotal[3]: 0.0000000000", "---stp---"});
  EXPECT_EQ(std::count(Lines.begin(), Lines.end(), "---sta---"), 4);
  EXPECT_EQ(std::count(Lines.begin(), Lines.end(), "---stp---"), 4);
  EXPECT_EQ(Lines[627 + 214], "---sta---");
}

TEST_F(DebugDumpTest, ResultRoutineEntryPointsWriteTheProgramsDumpFile) {
  SetDebugDumpProgramFile("model_tests_dump_" + std::to_string(std::random_device{}()) + ".exe");
  const std::string FileName = DebugDumpFileName();
  AddExampleSystem();
  WriteSystemDebugDump(1);
  WriteProjectDebugDump();
  WriteSystemDebugDump(251);  // no such system: nothing
  const std::vector<std::string> Lines = ReadLines(FileName);
  std::error_code Error;
  fs::remove(FileName, Error);
  EXPECT_EQ(Lines.size(), 627u + 214u);
  EXPECT_EQ(fs::path(FileName).extension(), ".log");
  ReleaseEnergyModel();
  WriteSystemDebugDump(1);  // without a project: nothing, no fault
  WriteProjectDebugDump();
  EXPECT_FALSE(fs::exists(FileName));
}

TEST_F(DebugDumpTest, ADumpThatCannotBeWrittenLeavesTheCalculationAlone) {
  TScratchFolder Scratch;
  const TSystemAnalysis& System = AddExampleSystem();
  const double Saved = System.FlowControl_SavedCostPerYear(3);
  System.DebugLog(Scratch.File("missing/dump.log"));
  Project->DebugLog("");
  EXPECT_EQ(System.FlowControl_SavedCostPerYear(3), Saved);
  EXPECT_FALSE(fs::exists(Scratch.Folder / "missing"));
}

}  // namespace
