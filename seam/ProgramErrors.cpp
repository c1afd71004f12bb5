#include "seam/ProgramErrors.h"

#include <cstdio>
#include <cstdlib>

namespace {

TProgramErrorHandler programErrorHandler;

}  // namespace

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
