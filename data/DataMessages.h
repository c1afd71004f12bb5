#pragma once
// How the project data layer talks to a person without knowing about windows.
//
// Messages for the user (a reader's "Motor: Power Error: Line 57.") go to
// the message sink in force; the desktop program routes it to its dialogs, the
// command-line program prints, tests record. Programming errors in the wiring of edit
// fields (a slot that cannot be bound) go to the program-error handler, which the
// application installs to show the text and end the program; tests record it instead.

#include <QString>

#include <functional>

enum class TDataMessageKind { Error, Warning, Information, Confirmation };

class TDataMessageSink {
 public:
  virtual ~TDataMessageSink() = default;
  // Shows `text` with the icon of `kind` and a single OK button.
  virtual void ShowDataMessage(const QString& text, TDataMessageKind kind) = 0;
};

// The sink in force; before one is installed, messages are dropped.
TDataMessageSink& DataMessages();
// Installs `sink` (not owned) and returns the one it replaces; null restores the quiet one.
TDataMessageSink* InstallDataMessages(TDataMessageSink* sink);
// Routes the model's "File Error." warning to the message sink in force.
void RouteFileErrorsToDataMessages();

using TProgramErrorHandler = std::function<void(const QString& text)>;

// Reports a programming error. The installed handler normally does not return (it ends
// the program); when it does (tests), the caller carries on as after a failure.
// Without a handler the text goes to stderr and the program aborts.
void ReportProgramError(const QString& text);
// Installs a handler and returns the previous one.
TProgramErrorHandler InstallProgramErrorHandler(TProgramErrorHandler handler);
