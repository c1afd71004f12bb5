#pragma once
// Brings the project wizard into the main window: call RegisterProjectWizardWizard() once
// before the main window is created (the application's start-up does it).

void RegisterProjectWizardWizard();
