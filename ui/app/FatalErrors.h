#pragma once
// How the desktop program ends on an error nobody handled: the message
// "Exception Error: %s; Program Aborted." and the immediate end of the program, without
// asking to save. Also routes programming errors to the dialog seam.

#include <QString>

#include <exception>
#include <functional>

// Shows the message for `error` and ends the program through the terminator.
void HandleApplicationException(std::exception_ptr error);
// Shows `text` (error; OK) and ends the program: the data layer's wiring errors.
void HandleProgramError(const QString& text);

// What ends the program (default: at once, exit code 1). Tests install their own.
using TTerminator = std::function<void()>;
TTerminator InstallTerminator(TTerminator terminator);

// Routes programming errors to the dialogs: their message, then the end of the program.
void RouteProgramErrorsToDialogs();
