// The main window with the real project wizard registered: the fixture of the tests that
// drive both together.
#pragma once

#include "tests/ui/mainwindow/MainWindowFixture.h"
#include "ui/mainwindow/AbstractProjectWizard.h"
#include "ui/wizard/ProjectWizard.h"

class WizardInMainWindowTest : public MainWindowTest {
 protected:
  TWizardChoice WizardChoice() const override { return TWizardChoice::ProjectWizard; }
  TProjectWizard& Wizard() { return *Window().findChild<TProjectWizard*>(); }
};
