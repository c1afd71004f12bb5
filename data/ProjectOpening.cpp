/*
 * Settles a project that the file reader has brought into memory the way the desktop steps leave
 * it. OpenProjectFile reads and applies the document, marks the session active, unmodified and
 * resuming, then calls SettleOpenedProject. That copies the customer record's utility values into
 * the Step 2 slots. It then spreads them over every system of a multi-system project, or stores
 * the single system back through the EditSystem scratch record, and finally rebuilds the session's
 * system order.
 */
#include "data/ProjectOpening.h"

#include "data/ProgramSettings.h"
#include "data/ProjectFileReader.h"
#include "data/ProjectSession.h"
#include "data/SlotTable.h"
#include "data/SystemChoices.h"
#include "data/SystemSlotField.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"

#include <algorithm>

namespace {

// The customer record's utility values into the slots that Step 2 shows.
void ShowCustomerUtilityValues(const TCustomerInfo& customer) {
  SetSlotValue(SlotAlternateRate, false, customer.Alternate_Rate);
  SetSlotValue(SlotDemandCharge, false, customer.Demand_Charge);
  SetSlotValue(SlotDemandRebate, false, customer.Demand_Rebate);
  SetSlotValue(SlotUtilityRebate, false, customer.Utility_Rebate);
  SetSlotValue(SlotMotorPowerRebate, false, customer.Utility_MotorPowerRebate);
  SetSlotValue(SlotUtilityRate, false, customer.Utility_Rate);
}

// Every system of a multi-system project computes with the project's utility values.
void SpreadUtilityValues(TProjectAnalysis& project, const TCustomerInfo& customer, int systemCount) {
  for (int index = 1; index <= systemCount; ++index) {
    // The incentive interval is narrowed to 0 or 1; the rebate comes from the slot that
    // ShowCustomerUtilityValues filled.
    project.SetUtility_IncentiveRebateInterval(customer.Utility_IncentiveRebateInterval != 0 ? 1 : 0);
    project.SetUtility_Rebate(SlotValue(SlotUtilityRebate));
    if (TSystemAnalysis* system = project.SystemAnalysis(index)) {
      // The rates are read back from the slots rather than the record, so each system takes the
      // values as the slots hold them.
      system->SetAlternate_Rate(SlotValue(SlotAlternateRate));
      system->SetDemand_Charge(SlotValue(SlotDemandCharge));
      system->SetDemand_Rebate(SlotValue(SlotDemandRebate));
      system->SetKw_Kva(customer.Kw_Kva == 0 ? 0 : 1);
      system->SetUtility_Rate(SlotValue(SlotUtilityRate));
    }
  }
}

// The single system as the system editor stores it after showing it: through the scratch
// record, which keeps its own values of what the editor does not take (voltage, current).
void StoreSingleSystem(TProjectAnalysis& project, TCustomerInfo& customer) {
  TSystemAnalysis* system = project.SystemAnalysis(1);
  TEnergySystem* edit = EditSystem();
  if (system == nullptr || edit == nullptr) return;
  const TSystemAnalysis& shown = *system;
  edit->SetApplication_Description(shown.Application_Description());
  for (const TSystemSlotField& field : SystemSlotFields()) {
    // Motor power is handled apart below; fields lacking either a reader or a writer are skipped.
    if (field.Slot == SlotMotorPower || !field.Read || !field.Write) continue;
    const auto value = static_cast<float>(field.Read(shown));
    SetSlotValue(field.Slot, false, value);
    // Each value goes into its slot and, rounded by the field's own rule, into the scratch record.
    field.Write(*edit, RoundedForSlot(field.Slot, value, field.Rounding));
  }
  // The pair the system holds: HP first, then a kW value that differs from the converted one.
  edit->SetMtr_Hp(0);
  edit->SetMtr_Hp(shown.Mtr_Hp());
  edit->SetMtr_Kw(shown.Mtr_Kw());
  edit->SetUtility_MotorPowerRebateInterval(shown.Utility_MotorPowerRebateInterval() != 0 ? 1 : 0);
  const std::int32_t per = shown.Utility_MotorPowerRebatePer();
  const std::int32_t listed = customer.Utility_MotorPowerRebatePer;
  // The system's own rebate-per choice is kept when it lies in 0..RebatePerChoiceCount-1,
  // otherwise the customer's, otherwise 0: with -1 on the system and 1 in the record (and at least
  // two choices) the result is 1.
  edit->SetUtility_MotorPowerRebatePer(per >= 0 && per < RebatePerChoiceCount         ? per
                                       : listed >= 0 && listed < RebatePerChoiceCount ? listed
                                                                                      : 0);
  edit->SetHoursSelect(shown.HoursSelect() == 1 ? 1 : 0);
  edit->SetUtility_Name(shown.Utility_Name());
  edit->SetKw_Kva(shown.Kw_Kva() == 1 ? 1 : 0);
  // The kinds this edition offers are set whatever the file held: application type 0, the
  // old-motor flow control across the line, and no bypass.
  edit->SetApplication_Type(0);
  edit->SetFlow_Control(OldMotorFlowControl);
  edit->SetFlow_IsAcrossTheLine(true);
  edit->SetAutoSearchDrive(shown.AutoSearchDrive());
  edit->SetBypass_Required(0);
  edit->SetCatalog_Number(shown.Catalog_Number());
  edit->SetAutoSearchChanged(shown.AutoSearchChanged());
  edit->SetLoadAndEfficiency(shown.LoadAndEfficiency());
  for (int point = 1; point <= SlotPointCount; ++point) {
    const auto count = [](int slot, float value) {
      // Flow percents and times are rounded as counts and narrowed to 16-bit values.
      return static_cast<std::uint16_t>(RoundedForSlot(slot, value, TSlotRounding::Count));
    };
    edit->SetFlow_Percent(point, count(SlotFlowPercentFirst + point - 1, shown.Flow_Percent(point)));
    edit->SetFlow_Time(point, count(SlotFlowTimeFirst + point - 1, shown.Flow_Time(point)));
    edit->SetFlow_PercentLabel(point, shown.Flow_PercentLabel(point));
    edit->SetFlow_IsPeak(point, shown.Flow_IsPeak(point));
  }
  project.SetUtility_IncentiveRebateInterval(project.Utility_IncentiveRebateInterval() != 0 ? 1 : 0);
  project.SetUtility_Rebate(static_cast<float>(project.Utility_Rebate()));
  bool ok = false;
  // The system is overwritten from the scratch record only when the comparison succeeded and found
  // a difference; a failed comparison leaves the system as read.
  if (!system->IsEqual(ok, edit) && ok) system->Clone(ok, edit);

  // Step 2 shows the system's utility values.
  customer.Utility_Rate = system->Utility_Rate();
  customer.Alternate_Rate = system->Alternate_Rate();
  customer.Demand_Charge = system->Demand_Charge();
  customer.Utility_Rebate = static_cast<float>(project.Utility_Rebate());
  customer.Utility_IncentiveRebateInterval =
      static_cast<std::uint16_t>(project.Utility_IncentiveRebateInterval());
  customer.Kw_Kva = system->Kw_Kva();
  customer.Utility_Name = QString::fromStdString(system->Utility_Name());
}

// The systems in the order of the tree: those of a listed kind, by number.
void ListSystems(TProjectSession& session, const TProjectAnalysis& project, bool multiSystem) {
  // The order always has MaxSystemCount entries; the entries not filled stay 0.
  session.SystemOrder = QList<std::int32_t>(MaxSystemCount, 0);
  if (!multiSystem) {
    session.SystemOrder[0] = 1;
    return;
  }
  qsizetype next = 0;
  for (int index = 1; index <= session.SystemCount(); ++index) {
    const TSystemAnalysis* system = project.SystemAnalysis(index);
    if (system != nullptr && IsListedApplicationType(system->Application_Type()))
      session.SystemOrder[next++] = index;
  }
}

}  // namespace

bool IsListedApplicationType(int applicationType) {
  return applicationType == 0;
}

bool OpenProjectFile(const QString& fileName) {
  // The stored settings are loaded before reading and again when applying fails, so a failed open
  // leaves them in force.
  ProgramSettings().Load_Opt2();
  const std::optional<TProjectDocument> document = ReadProjectDocumentFile(fileName);
  if (!document) return false;
  ProjectSession().ProjectSettingsInForce = true;
  if (!ApplyProjectDocument(*document)) {
    ProgramSettings().Load_Opt2();
    return false;
  }
  TProjectSession& session = ProjectSession();
  session.SetModified(false);
  session.SetFileName(fileName);
  session.SetActive(true);
  session.ResumingProject = true;
  SettleOpenedProject();
  return true;
}

void SettleOpenedProject() {
  TProjectSession& session = ProjectSession();
  TProjectAnalysis* project = ProjectAnalysis();
  if (project == nullptr) return;
  ShowCustomerUtilityValues(session.Customer);
  const bool multiSystem = session.Customer.Project_Type == 1;
  if (multiSystem) {
    // A multi-system count is capped at MaxSystemCount and the last system becomes current: 300
    // read systems give 250 and current 250, while no systems give -1.
    session.SetSystemCount(std::min(session.SystemCount(), MaxSystemCount));
    session.CurrentSystem = session.SystemCount() > 0 ? session.SystemCount() : -1;
    SpreadUtilityValues(*project, session.Customer, session.SystemCount());
  } else {
    session.SetSystemCount(1);
    session.CurrentSystem = 1;
    StoreSingleSystem(*project, session.Customer);
  }
  ListSystems(session, *project, multiSystem);
  // Settling writes values into the project, yet the opened project still counts as unmodified.
  session.SetModified(false);
}
