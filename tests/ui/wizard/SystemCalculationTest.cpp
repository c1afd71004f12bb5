// Step 4's "System Calculation": every amount that the net cash flow holds has its row, and no
// caption stands there for a chart that is not shown.
#include "tests/ui/wizard/WizardTestSupport.h"

#include "data/Slot.h"

using namespace Qt::StringLiterals;

namespace {

TEST_F(WizardTest, SystemCalculationShowsTheRebateThatTheNetCashFlowHolds) {
  struct TCase {
    const char* Name;
    bool Yearly;
    std::vector<std::pair<QString, QString>> Labels;
  };
  // The example system (net cash flow $ -1,354 in year 1 without a rebate) with $ 10 per HP.
  const TCase cases[] = {
      {"one-time",
       false,
       {{u"Tot_Util_Rebate"_s, u"$ 500"_s},
        {u"Tot_Util_Rebate_Year2"_s, u"$ 0"_s},
        {u"Tot_Util_Rebate_5Years"_s, u"$ 500"_s},
        {u"Net_Cash_Flow_Year1"_s, u"$ -854"_s}}},
      {"yearly",
       true,
       {{u"Tot_Util_Rebate"_s, u"$ 500"_s},
        {u"Tot_Util_Rebate_Year2"_s, u"$ 500"_s},
        {u"Tot_Util_Rebate_5Years"_s, u"$ 2,500"_s},
        {u"Net_Cash_Flow_Year1"_s, u"$ -854"_s}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    NewProject(0);
    Wizard->GoToNextStep();
    Wizard->GoToNextStep();
    TypeInto(93, u"95.4"_s);
    TypeInto(94, u"2"_s);
    TypeInto(14, u"1000"_s);
    TypeInto(SlotMotorPowerRebate, u"10"_s);
    if (c.Yearly) Find<QRadioButton>(u"rdoStp3_EditSyst_RebtYerl"_s)->click();
    Wizard->GoToNextStep();
    Wizard->ShowSystemCalculation();
    ASSERT_EQ(Wizard->Step4Mode(), s4SystemCalculation);
    EXPECT_FALSE(Find(u"pnlStp4_SystCalc_UtilRebt"_s)->isHidden());
    for (const auto& [name, text] : c.Labels) EXPECT_EQ(Label(name), text) << name.toStdString();
    // The payback chart's caption ("Cumulative ...") goes with the chart, which is not here.
    EXPECT_TRUE(Find(u"CmLabel2"_s)->isHidden());
    Wizard->FormClose();
  }
}

}  // namespace
