#include "ProjectWizard.h"

#include "CustomerInfo.h"
#include "ProjectGlobals.h"

namespace {

TProjectWizardFactory& Factory() {
  static TProjectWizardFactory factory;
  return factory;
}

}  // namespace

void RegisterProjectWizard(TProjectWizardFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<TProjectWizard> CreateProjectWizard(TForm1& mainWindow) {
  if (Factory()) {
    if (auto wizard = Factory()(mainWindow)) return wizard;
  }
  return std::make_unique<TCustomerRecordWizard>();
}

void TCustomerRecordWizard::ClearInfoClick() { CustomerInfo_Rec.Project.clear(); }

void TCustomerRecordWizard::LoadCustomerInfoToForm() { ProjectModified = false; }

QString TCustomerRecordWizard::ProjectName() const { return CustomerInfo_Rec.Project; }
