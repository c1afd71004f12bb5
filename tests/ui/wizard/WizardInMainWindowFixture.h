// The main window with the real project wizard registered: the fixture of the tests that
// drive both together.
#pragma once

#include "tests/ui/mainwindow/MainWindowFixture.h"
#include "ui/mainwindow/AbstractProjectWizard.h"
#include "ui/wizard/ProjectWizard.h"
#include "ui/wizard/ProjectWizardRegistration.h"

class WizardInMainWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    RegisterProjectWizardWizard();
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    RegisterProjectWizard({});
  }
  TProjectWizard& Wizard() { return *Window().findChild<TProjectWizard*>(); }
};
