#include "ui/mainwindow/ProjectStart.h"

#include "data/CustomerInfo.h"
#include "data/ProjectGlobals.h"

void StartNewProjectGlobals(int projectType, int applicationType) {
  CustomerInfo_Rec.Project_Type = projectType;
  NewApplicationType = applicationType;
  NewProjectChoice = true;
  ProjectSettingsInForce = true;
  ProjectModified = false;
  SetSystemCount(0);
  ProjectActive = true;
  ResumingProject = false;
}
