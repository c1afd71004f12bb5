#include "data/ProgramSettings.h"
#include "data/ProjectSession.h"
#include "data/SlotBinding.h"
#include "data/SlotTable.h"
#include "tests/data/DataTestSupport.h"

#include <map>

using namespace Qt::StringLiterals;

namespace {

class TFakeEdit final : public TSlotEditField {
 public:
  QString Text() const override { return text; }
  void SetText(const QString& t) override { text = t; }
  bool Enabled() const override { return enabled; }
  void SetEnabled(bool e) override { enabled = e; }
  int Tag() const override { return tag; }
  void SetTag(int t) override { tag = t; }
  QString text;
  bool enabled = false;
  int tag = 0;
};

// A wizard form that has every edit asked for, except the names it is told to miss.
class TFakeForm final : public TSlotEditForm {
 public:
  TFindResult FindSlotEdit(const QString& name, TSlotEditField*& edit) override {
    asked << name;
    if (missing.contains(name)) return TFindResult::Missing;
    if (notEdits.contains(name)) return TFindResult::NotAnEdit;
    edit = &edits[name];
    return TFindResult::Found;
  }
  QStringList asked;
  QStringList missing;
  QStringList notEdits;
  std::map<QString, TFakeEdit> edits;
};

using SlotTableTest = DataTest;

TEST_F(SlotTableTest, StartupOverridesAndSharedCurveLimits) {
  EXPECT_EQ(SlotTable[93].Default_Value, 95);
  EXPECT_EQ(SlotMinimum(93), 50);
  EXPECT_EQ(SlotMaximum(93), 100);
  EXPECT_EQ(SlotTitle(93), u"New Motor Eff."_s);
  EXPECT_EQ(SlotDefaultText(97), u"1.0"_s);
  EXPECT_EQ(SlotTitle(10), u"Old Motor Eff."_s);
  EXPECT_EQ(SlotTitle(12), u"New Motor"_s);
  EXPECT_EQ(SlotValue(8), 50);
  EXPECT_EQ(SlotValue(11), 100);
  // Slot 43 (damper at 90 %) takes its limits from slot 42.
  EXPECT_EQ(SlotDefaults()[43].RangeMaximum, 0);
  EXPECT_EQ(SlotMinimum(43), 0);
  EXPECT_EQ(SlotMaximum(43), 1);
  EXPECT_EQ(SlotDecimals(43), 4);
  EXPECT_EQ(SlotDefaultText(43), u"0.7683"_s);
  EXPECT_EQ(SlotDefaultText(26), u"100"_s);
  EXPECT_EQ(SlotDefaultText(27), u"0"_s);
  EXPECT_TRUE(ProgramErrors.isEmpty());
}

TEST_F(SlotTableTest, DecimalsAndFormats) {
  const std::pair<float, int> steps[] = {{1000, 3}, {1001, 4}, {10, 1}, {0.5f, 0},
                                         {1, 0},    {100, 2},  {101, 3}};
  for (const auto& [step, decimals] : steps) EXPECT_EQ(SlotDecimalsForStep(step), decimals) << step;

  EXPECT_EQ(FormatSlotValue(12, true, 5000), u"5000"_s);
  EXPECT_EQ(FormatSlotValue(12, false, 5000), u"5,000"_s);
  EXPECT_EQ(FormatSlotValue(4, true, 0.1), u"0.100"_s);
  EXPECT_EQ(FormatSlotValue(4, false, 0.1), u"0.100"_s);
  EXPECT_EQ(FormatSlotValue(8, true, -3), u"-3.0"_s);
  EXPECT_EQ(SlotValue(0), 0);
  EXPECT_TRUE(FormatSlotCurrent(98).isEmpty() || FormatSlotCurrent(98) == u"0"_s);
}

TEST_F(SlotTableTest, BindingFindsTheWizardEditsByDefaultNameAndTagsThem) {
  TFakeForm wizard;
  Bind_Slot_Edits(&wizard, &ProgramSettings());
  EXPECT_TRUE(ProgramErrors.isEmpty()) << ProgramErrors.join(u'\n').toStdString();
  EXPECT_TRUE(wizard.asked.contains(u"A112"_s));
  EXPECT_TRUE(wizard.asked.contains(u"A101"_s));
  EXPECT_TRUE(wizard.asked.contains(u"A135"_s));
  EXPECT_FALSE(wizard.asked.contains(u"A111"_s)) << "slot 11 lies on Program Setup";
  EXPECT_EQ(wizard.edits[u"A112"_s].tag, 12);
  EXPECT_EQ(ProgramSettings().Field(u"CfpLbs1"_s)->Tag(), 39);
  EXPECT_EQ(ProgramSettings().Field(u"C2E10"_s)->Tag(), 91);

  SetSlotValue(12, true, 7500);
  EXPECT_EQ(wizard.edits[u"A112"_s].text, u"7,500"_s);
  wizard.edits[u"A112"_s].text = u"1,234"_s;
  InitializeSlotEdit(12, iemEditToSlot);
  EXPECT_EQ(SlotValue(12), 1234);
  InitializeSlotEdit(12, iemDefaultToEdit);
  EXPECT_EQ(wizard.edits[u"A112"_s].text, u"5,000"_s);
  wizard.edits[u"A112"_s].text = u"none"_s;
  EXPECT_EQ(ReadSlotEdit(12, -1), -1);
  InitializeSlotEdit(12, iemSlotToEdit);
  EXPECT_TRUE(wizard.edits[u"A112"_s].enabled);
  EXPECT_EQ(wizard.edits[u"A112"_s].text, u"1,234"_s);
}

TEST_F(SlotTableTest, BindingFaultsAreReportedWithTheSlotNumber) {
  struct Case {
    std::function<void(TFakeForm&)> act;
    QString message;
  };
  const Case cases[] = {
      {[](TFakeForm& f) {
         f.missing << u"A112"_s;
         Bind_Slot_Edits(&f, &ProgramSettings());
       },
       u"Default.New_Prm(): FindComponent() Failed; Num = 12"_s},
      {[](TFakeForm& f) {
         f.notEdits << u"A104"_s;
         Bind_Slot_Edits(&f, &ProgramSettings());
       },
       u"Default.New_Prm(): cmpEdit Type Cast Failed; Num = 4"_s},
      {[](TFakeForm&) { New_Slot_Efficiency(vetInletVane, {}, 100, -10); },
       u"Default.New_Prm_Efficiency(): Invalid Parameter"_s},
      {[](TFakeForm&) { New_Slot_Efficiency(vetInletVane, u"IvE%d"_s, 100, 0); },
       u"Default.New_Prm_Efficiency(): Invalid Parameter"_s},
      {[](TFakeForm&) { New_Slot_Efficiency(vetNone, u"X%d"_s, 100, -10); },
       u"Default.New_Prm_Efficiency(): Invalid EfficiencyType"_s},
      {[](TFakeForm&) { New_Slot_Flow(4, 16); }, u"Default.New_Prm_Flow(): Invalid Parameter"_s},
      {[](TFakeForm&) { New_Slot_Flow(1, 17); }, u"Default.New_Prm_Flow(): Invalid FirstIndex"_s},
      {[](TFakeForm&) { New_Slot(0, SlotFormNone); }, u"Default.NewPrm(): Invalid Parameter"_s},
      {[](TFakeForm&) { ProgramSettings().LeaveFactorField(0); }, u"Mult: List Tag Number = 0"_s},
      {[](TFakeForm&) {
         SlotDefaults()[96].DefaultValue = 4000;  // above the maximum 3600
         New_Slot(96, SlotFormNone);
         SlotDefaults()[96].DefaultValue = 0;
       },
       u"Default.NewPrm(): Invalid Parameter; Num = 96"_s},
  };
  for (const Case& c : cases) {
    ProgramErrors.clear();
    TFakeForm form;
    c.act(form);
    ASSERT_FALSE(ProgramErrors.isEmpty()) << c.message.toStdString();
    EXPECT_EQ(ProgramErrors.constFirst(), c.message);
  }
}

TEST_F(SlotTableTest, LeavingACo2FactorFieldClampsToTheSlotRange) {
  struct Case {
    QString typed;
    QString shown;
    bool beep;
  };
  const Case cases[] = {{u"3"_s, u"2.000"_s, true},
                        {u"abc"_s, u"0.705"_s, false},
                        {u"-1"_s, u"0.000"_s, true},
                        {u"1.2345"_s, u"1.235"_s, false}};
  for (const Case& c : cases) {
    ProjectSession().SetModified(false);
    ProgramSettings().FactorField(39)->SetText(c.typed);
    EXPECT_EQ(ProgramSettings().LeaveFactorField(39), c.beep) << c.typed.toStdString();
    EXPECT_EQ(ProgramSettings().FactorField(39)->Text(), c.shown) << c.typed.toStdString();
    EXPECT_TRUE(ProjectSession().IsModified());
  }
  EXPECT_EQ(SlotValue(39), 0.705f) << "the slot changes only when the fields are copied";
  ProgramSettings().CopyFactorFieldsToSlots();
  EXPECT_EQ(SlotValue(39), 1.235f);
}

}  // namespace
