/*
 * Fills slot records in SlotTable from SlotDefaults and attaches each one to its named edit field
 * on the wizard or Program Setup, whose forms are held in file-level pointers. BindSlot does the
 * work on every route: it checks limits, writes the record, clears the slot's SlotEdit entry, then
 * looks up the field. Bind_Slot_Edits sets the forms and runs the whole sequence, each step only
 * while all earlier steps succeeded, and sets the tags last.
 */
#include "data/SlotBinding.h"

#include "seam/ProgramErrors.h"

using namespace Qt::StringLiterals;

namespace {

// These stay null until SetSlotForms; BindSlot leaves the slots of a null form without a field.
TSlotEditForm* wizardForm = nullptr;
TSlotEditForm* programSetupForm = nullptr;

// The default duty cycle per application row: 100 at point 1, 0 elsewhere.
constexpr float kDefaultFlowTime[3][SlotPointCount] = {
    {100, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
constexpr float kDefaultFlowPercent[3][SlotPointCount] = {
    {100, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

// Always returns false so callers can return its result directly. An empty text reports "Unknown
// Error", and a slot above zero is appended, e.g. "; Num = 8".
bool Fail(const QString& text, int slot) {
  QString message = text.isEmpty() ? u"Unknown Error"_s : text;
  if (slot > 0) message += u"; Num = "_s + QString::number(slot);
  ReportProgramError(message);
  return false;
}

// The slot whose limits a slot uses: the first slot of its curve block, or itself.
int LimitSlot(int slot) {
  // Example: slot 57 gives 42 + (15 / 10) * 10 = 52, the first inlet vane slot; slots outside
  // 42..91 use their own limits.
  constexpr int curvesEnd = SlotCustom2CurveFirst + SlotPointCount;
  if (slot >= SlotOutletDamperCurveFirst && slot < curvesEnd)
    return SlotOutletDamperCurveFirst + (slot - SlotOutletDamperCurveFirst) / SlotPointCount * SlotPointCount;
  return slot;
}

bool BindSlot(int slot, int form, const QString& editName, int limitSlot, float defaultValue) {
  if (!IsSlotIndex(slot) || !IsSlotIndex(limitSlot))
    return Fail(u"Default.NewPrm(): Invalid Parameter"_s, slot);
  const TSlotDefault& limits = SlotDefaults()[limitSlot];
  const float minimum = limits.RangeMinimum;
  const float maximum = limits.RangeMaximum;
  const float step = limits.StepSize;
  // Only a curve block's first slot has usable limits; the other slots have 0, 0, 0 and would fail
  // here without LimitSlot.
  if (maximum <= minimum || minimum > defaultValue || defaultValue > maximum || step < 1)
    return Fail(u"Default.NewPrm(): Invalid Parameter"_s, slot);

  TSlotRecord& rec = SlotTable[slot];
  rec.Default_Value = defaultValue;
  rec.Value_Index = defaultValue;
  rec.Range_Step = {minimum, maximum, step};
  rec.Title = SlotDefaults()[slot].Title;
  rec.Menu = u'A';
  rec.Menu_Sub = u'1';
  rec.Num = static_cast<std::uint8_t>(slot);
  rec.SlotNum = static_cast<std::uint8_t>(slot);
  // The default text is written in the display locale with the slot's decimals.
  rec.Default_Value_Text = FormatSlotValue(slot, false, defaultValue);
  // Cleared before the lookup so that a failed or form-less bind never keeps a field from an
  // earlier binding.
  SlotEdit[slot] = nullptr;

  if (form == SlotFormNone) return true;
  TSlotEditForm* target = form == SlotFormWizard         ? wizardForm
                          : form == SlotFormProgramSetup ? programSetupForm
                                                         : nullptr;
  if (!target) return true;
  const QString name =
      editName.isEmpty() ? u"A1"_s + QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0')) : editName;
  TSlotEditField* edit = nullptr;
  switch (target->FindSlotEdit(name, edit)) {
    case TSlotEditForm::TFindResult::Missing:
      return Fail(u"Default.New_Prm(): FindComponent() Failed"_s, slot);
    case TSlotEditForm::TFindResult::NotAnEdit:
      return Fail(u"Default.New_Prm(): cmpEdit Type Cast Failed"_s, slot);
    case TSlotEditForm::TFindResult::Found:
      break;
  }
  // A Found result with a null field is reported as a failed cast.
  if (!edit) return Fail(u"Default.New_Prm(): cmpEdit Type Cast Failed"_s, slot);
  SlotEdit[slot] = edit;
  return true;
}

void SetTags(TSlotEditForm* form, int first, int last) {
  (void)form;
  // Every slot in range that has a field and still carries the menu 'A', '1' set by BindSlot gets
  // its own number as its tag.
  for (int n = first; n <= last; ++n)
    if (SlotEdit[n] && SlotTable[n].Menu == u'A' && SlotTable[n].Menu_Sub == u'1') SlotEdit[n]->SetTag(n);
}

}  // namespace

void SetSlotForms(TSlotEditForm* wizard, TSlotEditForm* programSetup) {
  wizardForm = wizard;
  programSetupForm = programSetup;
}

int Slot_Curve_First_Slot(TVarg5EfficiencyType type) {
  switch (type) {
    case vetOutletDamper:
      return SlotOutletDamperCurveFirst;
    case vetInletVane:
      return SlotInletVaneCurveFirst;
    case vetThrottlingValve:
      return SlotThrottlingValveCurveFirst;
    case vetCustom1:
      return SlotCustom1CurveFirst;
    case vetCustom2:
      return SlotCustom2CurveFirst;
    default:
      return 0;
  }
}

bool New_Slot(int slot, int form, const QString& editName) {
  // Checked first because LimitSlot and SlotDefaults()[slot] need a valid index.
  if (!IsSlotIndex(slot)) return Fail(u"Default.NewPrm(): Invalid Parameter"_s, slot);
  return BindSlot(slot, form, editName, LimitSlot(slot), SlotDefaults()[slot].DefaultValue);
}

bool New_Slot_Efficiency(TVarg5EfficiencyType type, const QString& pattern, int firstFlow, int flowStep) {
  const int first = Slot_Curve_First_Slot(type);
  if (first == 0) return Fail(u"Default.New_Prm_Efficiency(): Invalid EfficiencyType"_s, 0);
  // A zero step would give all ten points the same name.
  if (pattern.isEmpty() || firstFlow < 0 || flowStep == 0)
    return Fail(u"Default.New_Prm_Efficiency(): Invalid Parameter"_s, 0);
  int flow = firstFlow;
  for (int i = 0; i < SlotPointCount; ++i, flow += flowStep) {
    QString name = pattern;
    // Example: "DE%d" with 100 and -10 names the points DE100, DE90, down to DE10.
    name.replace(u"%d"_s, QString::number(flow));
    // A failure stops the loop and leaves the earlier points bound.
    if (!BindSlot(first + i, SlotFormProgramSetup, name, first, SlotDefaults()[first + i].DefaultValue))
      return false;
  }
  return true;
}

bool New_Slot_Flow(int application, int firstIndex) {
  if (application < 1 || application > 3) return Fail(u"Default.New_Prm_Flow(): Invalid Parameter"_s, 0);
  if (firstIndex != SlotFlowTimeFirst && firstIndex != SlotFlowPercentFirst)
    return Fail(u"Default.New_Prm_Flow(): Invalid FirstIndex"_s, 0);
  const float(&row)[SlotPointCount] = firstIndex == SlotFlowTimeFirst ? kDefaultFlowTime[application - 1]
                                                                      : kDefaultFlowPercent[application - 1];
  for (int i = 0; i < SlotPointCount; ++i)
    if (!BindSlot(firstIndex + i, SlotFormWizard, {}, firstIndex, i == 0 ? row[0] : 0)) return false;
  return true;
}

void Bind_Slot_Edits(TSlotEditForm* wizard, TSlotEditForm* programSetup) {
  SetSlotForms(wizard, programSetup);
  const auto bind = [](int slot, int form, const QString& name = {}) { return New_Slot(slot, form, name); };
  bool ok = true;
  for (int n : {SlotHoursPerDay, SlotDaysPerWeek, SlotWeeksPerYear, SlotUtilityRate, SlotAlternateRate,
                SlotDemandCharge, SlotDemandRebate, SlotMotorPower, SlotMotorFla, SlotMotorEfficiency})
    if (ok) ok = bind(n, SlotFormWizard);
  if (ok) ok = bind(SlotDriveEfficiency, SlotFormProgramSetup, u"VfdE100"_s);
  for (int n : {SlotDrivePrice, SlotUtilityRebate, SlotInstallationCost, SlotNumberOfSystems})
    if (ok) ok = bind(n, SlotFormWizard);
  if (ok) ok = New_Slot_Flow(1, SlotFlowTimeFirst);
  if (ok) ok = New_Slot_Flow(1, SlotFlowPercentFirst);
  for (int n : {SlotMinimumHead, SlotHoursPerYear})
    if (ok) ok = bind(n, SlotFormWizard);
  const char16_t* factorNames[] = {u"CfpLbs", u"CfpLbs1", u"CfpLbs2", u"CfpLbs3"};
  for (int i = 0; i < 4 && ok; ++i)
    ok = bind(SlotCarbonFactor + i, SlotFormProgramSetup, QString::fromUtf16(factorNames[i]));
  const std::pair<TVarg5EfficiencyType, const char16_t*> curves[] = {{vetOutletDamper, u"DE%d"},
                                                                     {vetInletVane, u"IvE%d"},
                                                                     {vetThrottlingValve, u"VaE%d"},
                                                                     {vetCustom1, u"C1E%d"},
                                                                     {vetCustom2, u"C2E%d"}};
  for (const auto& [type, pattern] : curves)
    if (ok) ok = New_Slot_Efficiency(type, QString::fromUtf16(pattern), 100, -10);
  for (int n = SlotMotorPowerRebate; n <= SlotEfficiencyLostPerRewind && ok; ++n)
    ok = bind(n, SlotFormWizard);
  // Tags are set only when every binding succeeded.
  if (ok) SetTags(wizard, SlotFirst, SlotLast);
}
