#include "data/ProjectWizardFields.h"

#include "data/CustomerInfo.h"
#include "data/SlotTable.h"

QString TCustomerInfoWizardFields::ProjectName() const {
  return CustomerInfo_Rec.Project;
}
QString TCustomerInfoWizardFields::ContactFor() const {
  return CustomerInfo_Rec.Contact;
}
QString TCustomerInfoWizardFields::CompanyFor() const {
  return CustomerInfo_Rec.Company;
}
QString TCustomerInfoWizardFields::TitleFor() const {
  return CustomerInfo_Rec.Title;
}
QString TCustomerInfoWizardFields::AddressFor() const {
  return CustomerInfo_Rec.Address;
}
QString TCustomerInfoWizardFields::CityFor() const {
  return CustomerInfo_Rec.City;
}
QString TCustomerInfoWizardFields::StateFor() const {
  return CustomerInfo_Rec.State;
}
QString TCustomerInfoWizardFields::ZipFor() const {
  return CustomerInfo_Rec.Zip;
}
QString TCustomerInfoWizardFields::CountryFor() const {
  return CustomerInfo_Rec.Country;
}
QString TCustomerInfoWizardFields::AreaCodeFor() const {
  return CustomerInfo_Rec.Tel_Area;
}
QString TCustomerInfoWizardFields::TelFor() const {
  return CustomerInfo_Rec.Tel_Num;
}
QString TCustomerInfoWizardFields::FaxFor() const {
  return CustomerInfo_Rec.Fax_Num;
}
QString TCustomerInfoWizardFields::EmailFor() const {
  return CustomerInfo_Rec.E_Mail;
}
QString TCustomerInfoWizardFields::UtilityName() const {
  return CustomerInfo_Rec.Utility_Name;
}
QString TCustomerInfoWizardFields::UtilityRateText() const {
  return Format_Slot_Value(SlotUtilityRate, false, CustomerInfo_Rec.Utility_Rate);
}
QString TCustomerInfoWizardFields::AlternateRateText() const {
  return Format_Slot_Value(SlotAlternateRate, false, CustomerInfo_Rec.Alternate_Rate);
}
QString TCustomerInfoWizardFields::DemandChargeText() const {
  return Format_Slot_Value(SlotDemandCharge, false, CustomerInfo_Rec.Demand_Charge);
}
QString TCustomerInfoWizardFields::UtilityRebateText() const {
  return Format_Slot_Value(SlotUtilityRebate, false, CustomerInfo_Rec.Utility_Rebate);
}
std::int32_t TCustomerInfoWizardFields::KvaKwIndex() const {
  return CustomerInfo_Rec.Kw_Kva;
}
bool TCustomerInfoWizardFields::IncentiveYearly() const {
  return CustomerInfo_Rec.Utility_IncentiveRebateInterval == 0;
}
