#pragma once
// Programming errors in the wiring of the program (an edit field bound to no slot, a form
// whose control arrays cannot be set up) go to the program-error handler. The desktop
// program installs one that shows the text and ends the program; tests record it instead.

#include <QString>

#include <functional>

using TProgramErrorHandler = std::function<void(const QString& text)>;

// Reports a programming error. The installed handler normally does not return (it ends
// the program); when it does (tests), the caller carries on as after a failure.
// Without a handler the text goes to stderr and the program aborts.
void ReportProgramError(const QString& text);
// Installs a handler and returns the previous one.
TProgramErrorHandler InstallProgramErrorHandler(TProgramErrorHandler handler);
