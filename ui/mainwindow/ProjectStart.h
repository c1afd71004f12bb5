#pragma once
// The project globals of a freshly started project, as New Project leaves them before
// the wizard is shown. The main window and the tests that start a project share it.

// `projectType` 0 single-system, 1 multi-system; `applicationType` the kind of the
// single system (-1 for a multi-system project).
void StartNewProjectGlobals(int projectType, int applicationType);
