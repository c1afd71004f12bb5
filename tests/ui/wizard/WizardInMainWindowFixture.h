// The main window with the real project wizard registered: the fixture of the tests that
// drive both together.
#pragma once

#include "../mainwindow/MainWindowFixture.h"
#include "FanForm.h"
#include "FanFormRegistration.h"
#include "mainwindow/ProjectWizard.h"

class WizardInMainWindowTest : public MainWindowTest {
protected:
  void SetUp() override {
    RegisterFanFormWizard();
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    RegisterProjectWizard({});
  }
  TFanForm& Wizard() { return *Window().findChild<TFanForm*>(); }
};
