// Opens arbitrary bytes as a project; when they open, saves the project to memory and
// opens that. The saved file must open, and saving the reopened project must give the
// same file again: a save loses nothing that a reopen would bring back differently.
#include "fuzz/FuzzProjectData.h"

#include "data/ProjectFileWriter.h"
#include "data/ProjectWizardFields.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char* what, const QByteArray& saved) {
  std::fprintf(stderr, "round trip: %s\n--- saved file ---\n%s\n", what, saved.constData());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (StartFuzzProjectData(), true);
  (void)ready;
  if (!OpenFuzzProject(QByteArrayView(data, static_cast<qsizetype>(size)))) return 0;
  TCustomerInfoWizardFields fields;
  const QByteArray saved = Project_File_Content(fields);
  if (!OpenFuzzProject(saved)) Fail("the saved file does not open", saved);
  const QByteArray savedAgain = Project_File_Content(fields);
  if (savedAgain != saved) {
    std::fprintf(stderr, "--- saved again ---\n%s\n", savedAgain.constData());
    Fail("saving the reopened project gives another file", saved);
  }
  return 0;
}
