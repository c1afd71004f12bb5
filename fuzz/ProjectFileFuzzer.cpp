// Feeds arbitrary bytes to the project-file reader in check mode and in load mode. The
// reader must neither crash, nor hang, nor use memory out of proportion to its input.
#include "fuzz/FuzzProjectData.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (StartFuzzProjectData(), true);
  (void)ready;
  OpenFuzzProject(QByteArrayView(data, static_cast<qsizetype>(size)));
  return 0;
}
