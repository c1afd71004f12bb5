/*
 * Holds the process-wide message sink and program error handler. Messages go to a silent sink
 * until InstallDataMessages sets one, and passing null restores silence. The previous sink comes
 * back as null when it was the silent one. File errors can be routed to the current sink as
 * warnings. With no handler installed, a program error is printed to stderr and the process
 * aborts.
 */
#include "data/DataMessages.h"

#include "model/EnergyHelper.h"

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

class TQuietDataMessageSink final : public TDataMessageSink {
 public:
  void ShowDataMessage(const QString&, TDataMessageKind) override {}
};

TQuietDataMessageSink quietSink;
TDataMessageSink* currentSink = &quietSink;
TProgramErrorHandler programErrorHandler;

}  // namespace

TDataMessageSink& DataMessages() {
  return *currentSink;
}

TDataMessageSink* InstallDataMessages(TDataMessageSink* sink) {
  TDataMessageSink* previous = currentSink == &quietSink ? nullptr : currentSink;
  currentSink = sink ? sink : &quietSink;
  return previous;
}

void RouteFileErrorsToDataMessages() {
  SetFileErrorHandler([](const std::string& text) {
    DataMessages().ShowDataMessage(QString::fromStdString(text), TDataMessageKind::Warning);
  });
}

void ReportProgramError(const QString& text) {
  if (programErrorHandler) {
    programErrorHandler(text);
    return;
  }
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  std::abort();
}

TProgramErrorHandler InstallProgramErrorHandler(TProgramErrorHandler handler) {
  TProgramErrorHandler previous = std::move(programErrorHandler);
  programErrorHandler = std::move(handler);
  return previous;
}
