// Switching the power unit between HP and kW: the motors and the money stay what they were, so
// every result is the same after a switch as before it; a rebate paid per power unit is
// converted with the unit (10 $/HP = 13.41 $/kW).
#include "tests/ui/wizard/ExampleProjects.h"
#include "tests/ui/wizard/WizardTestSupport.h"

#include "cli/CliProjectCommands.h"
#include "testsupport/WizardOpening.h"
#include "ui/editor/SystemEditor.h"

#include "data/ProjectFileWriter.h"
#include "data/ProjectLifeCycleInputs.h"
#include "data/Slot.h"
#include "model/SystemAnalysis.h"
#include "model/SystemLifeCycle.h"

using namespace Qt::StringLiterals;

namespace {

// What a person reads of one system: its rebates, payback, net present value and verdict.
struct TFigures {
  double Rebates = 0;
  double Payback = 0;
  double NetPresentValue = 0;
  TLifeCycleVerdict Verdict = TLifeCycleVerdict::RewindAtFailure;
};

std::vector<TFigures> ProjectFigures() {
  std::vector<TFigures> figures;
  for (int index = 1; index <= ProjectSession().SystemCount(); ++index) {
    const TSystemAnalysis& system = *ProjectAnalysis()->SystemAnalysis(index);
    const TSystemLifeCycle lifeCycle = SystemLifeCycle(system, ProjectLifeCycleInputs());
    figures.push_back({system.UtilityMotorPowerRebate() * system.Systems(), system.FlowControl_PaybackTime(3),
                       lifeCycle.figures.netPresentValue, lifeCycle.verdict.verdict});
  }
  return figures;
}

class PowerUnitSwitchTest : public WizardTest {
 protected:
  void SwitchPowerUnit(bool kw) {
    ProgramSettings().PowerKwChecked = kw;
    ProgramSettings().Save_Opt();
  }
  void ExpectSameFigures(const std::vector<TFigures>& expected, const char* when) {
    const std::vector<TFigures> actual = ProjectFigures();
    ASSERT_EQ(actual.size(), expected.size()) << when;
    for (std::size_t i = 0; i < actual.size(); ++i) {
      SCOPED_TRACE(testing::Message() << when << ", system " << i + 1);
      EXPECT_NEAR(actual[i].Rebates, expected[i].Rebates, 1e-4 * expected[i].Rebates);
      EXPECT_NEAR(actual[i].Payback, expected[i].Payback, 1e-6 * expected[i].Payback);
      EXPECT_NEAR(actual[i].NetPresentValue, expected[i].NetPresentValue,
                  1e-6 * std::abs(expected[i].NetPresentValue));
      EXPECT_EQ(actual[i].Verdict, expected[i].Verdict);
    }
  }
};

TEST_F(PowerUnitSwitchTest, EveryResultStaysAndTheRebatePerPowerIsConverted) {
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, PlantFile));
  TSystemEditor& editor = Wizard->Editor();
  editor.Transfer_Record_To_System(1);
  editor.Set_Fields(iemSlotToEdit);
  editor.MarkStored();
  const std::vector<TFigures> inHp = ProjectFigures();
  double rebates = 0;
  for (const TFigures& system : inHp) rebates += system.Rebates;
  ASSERT_DOUBLE_EQ(rebates, 3150);
  const QString rebateField = TWizardSlotEdit::ComponentName(SlotMotorPowerRebate);
  ASSERT_EQ(Find<QLineEdit>(rebateField)->text(), u"10.0"_s);

  SwitchPowerUnit(true);
  ExpectSameFigures(inHp, "in kW");
  EXPECT_NEAR(ProjectAnalysis()->SystemAnalysis(1)->Utility_MotorPowerRebate(), 13.41, 0.005);
  EXPECT_EQ(Find<QLineEdit>(rebateField)->text(), u"13.410"_s);
  // The editor's shown rate is no edit: leaving and storing the system keeps the figures.
  EXPECT_FALSE(editor.HasPendingEdit());
  editor.Update_Record_System(1);
  ExpectSameFigures(inHp, "in kW, the editor's system stored");

  SwitchPowerUnit(false);
  ExpectSameFigures(inHp, "back in HP");
  EXPECT_EQ(Find<QLineEdit>(rebateField)->text(), u"10.0"_s);
  EXPECT_TRUE(Project_File_Content(*Wizard).contains("UMR=10.0\r\n"));
}

}  // namespace
