/*
 * Answers the writer's field queries from the project session's customer record, read afresh at
 * every call, so the file gets what the record holds when no wizard exists.
 */
#include "data/ProjectWizardFields.h"

#include "data/ProjectSession.h"
#include "data/SlotTable.h"

QString TCustomerInfoWizardFields::ProjectName() const {
  // Every accessor returns a copy of the record's text, so later changes to the record do not
  // reach an answer already given.
  return ProjectSession().Customer.Project;
}
QString TCustomerInfoWizardFields::ContactFor() const {
  return ProjectSession().Customer.Contact;
}
QString TCustomerInfoWizardFields::CompanyFor() const {
  return ProjectSession().Customer.Company;
}
QString TCustomerInfoWizardFields::TitleFor() const {
  return ProjectSession().Customer.Title;
}
QString TCustomerInfoWizardFields::AddressFor() const {
  return ProjectSession().Customer.Address;
}
QString TCustomerInfoWizardFields::CityFor() const {
  return ProjectSession().Customer.City;
}
QString TCustomerInfoWizardFields::StateFor() const {
  return ProjectSession().Customer.State;
}
QString TCustomerInfoWizardFields::ZipFor() const {
  return ProjectSession().Customer.Zip;
}
QString TCustomerInfoWizardFields::CountryFor() const {
  return ProjectSession().Customer.Country;
}
QString TCustomerInfoWizardFields::AreaCodeFor() const {
  return ProjectSession().Customer.Tel_Area;
}
QString TCustomerInfoWizardFields::TelFor() const {
  return ProjectSession().Customer.Tel_Num;
}
QString TCustomerInfoWizardFields::FaxFor() const {
  return ProjectSession().Customer.Fax_Num;
}
QString TCustomerInfoWizardFields::EmailFor() const {
  return ProjectSession().Customer.E_Mail;
}
QString TCustomerInfoWizardFields::UtilityName() const {
  return ProjectSession().Customer.Utility_Name;
}
QString TCustomerInfoWizardFields::UtilityRateText() const {
  // The four rate texts go through FormatSlotShown with their own slot, giving the display form
  // that the wizard's fields would show.
  return FormatSlotShown(SlotUtilityRate, ProjectSession().Customer.Utility_Rate);
}
QString TCustomerInfoWizardFields::AlternateRateText() const {
  return FormatSlotShown(SlotAlternateRate, ProjectSession().Customer.Alternate_Rate);
}
QString TCustomerInfoWizardFields::DemandChargeText() const {
  return FormatSlotShown(SlotDemandCharge, ProjectSession().Customer.Demand_Charge);
}
QString TCustomerInfoWizardFields::UtilityRebateText() const {
  return FormatSlotShown(SlotUtilityRebate, ProjectSession().Customer.Utility_Rebate);
}
std::int32_t TCustomerInfoWizardFields::KvaKwIndex() const {
  // The record's value is passed on as it stands, without narrowing to 0 or 1.
  return ProjectSession().Customer.Kw_Kva;
}
bool TCustomerInfoWizardFields::IncentiveYearly() const {
  // An interval of 0 counts as yearly; any other value answers false.
  return ProjectSession().Customer.Utility_IncentiveRebateInterval == 0;
}
