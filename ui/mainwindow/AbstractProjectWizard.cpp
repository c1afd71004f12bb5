#include "ui/mainwindow/AbstractProjectWizard.h"

#include "data/CustomerInfo.h"
#include "data/ProjectSession.h"

void TCustomerRecordWizard::ClearCustomer() {
  TCustomerInfo& info = ProjectSession().Customer;
  for (QString* field :
       {&info.Project, &info.Contact, &info.Title, &info.Company, &info.Address, &info.City, &info.State,
        &info.Zip, &info.Country, &info.Tel_Area, &info.Tel_Num, &info.Fax_Num, &info.E_Mail}) {
    field->clear();
  }
}

void TCustomerRecordWizard::LoadCustomerInfoToForm() {
  ProjectSession().SetModified(false);
}

QString TCustomerRecordWizard::ProjectName() const {
  return ProjectSession().Customer.Project;
}
