#include "ui/mainwindow/AbstractProjectWizard.h"

#include "data/CustomerInfo.h"
#include "data/ProjectGlobals.h"

void TCustomerRecordWizard::ClearInfoClick() {
  TCustomerInfo& info = CustomerInfo_Rec;
  for (QString* field :
       {&info.Project, &info.Contact, &info.Title, &info.Company, &info.Address, &info.City, &info.State,
        &info.Zip, &info.Country, &info.Tel_Area, &info.Tel_Num, &info.Fax_Num, &info.E_Mail}) {
    field->clear();
  }
}

void TCustomerRecordWizard::LoadCustomerInfoToForm() {
  ProjectModified = false;
}

QString TCustomerRecordWizard::ProjectName() const {
  return CustomerInfo_Rec.Project;
}
