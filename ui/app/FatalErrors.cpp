/*
 * Holds the one process-wide terminator and the two handlers that show an error message through
 * the dialog seam and then call it. Without an installed terminator, the process ends at once with
 * EXIT_FAILURE.
 */
#include "ui/app/FatalErrors.h"

#include "seam/DialogSeam.h"
#include "seam/ProgramErrors.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

TTerminator& Terminator() {
  static TTerminator terminator;
  return terminator;
}

void Terminate() {
  if (Terminator()) {
    // If the installed terminator returns, Terminate returns too, and so does the handler that
    // called it.
    Terminator()();
    return;
  }
  // std::_Exit skips atexit handlers and static destructors and does not flush stdio buffers.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

void HandleApplicationException(std::exception_ptr error) {
  QString text;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    text = QString::fromLocal8Bit(exception.what());
  } catch (...) {
    text = u"Unknown Error"_s;
  }
  Dialogs().ShowMessage(u"Exception Error: %1; Program Aborted."_s.arg(text), TMsgKind::Error, mbOK);
  Terminate();
}

void HandleProgramError(const QString& text) {
  Dialogs().ShowMessage(text.isEmpty() ? u"Unknown Error"_s : text, TMsgKind::Error, mbOK);
  Terminate();
}

TTerminator InstallTerminator(TTerminator terminator) {
  // Returns the previous terminator so a test can put it back afterwards.
  TTerminator previous = std::move(Terminator());
  Terminator() = std::move(terminator);
  return previous;
}

void RouteProgramErrorsToDialogs() {
  InstallProgramErrorHandler(&HandleProgramError);
}
