// Feeds arbitrary bytes to the project-file reader in check mode and in load mode. The
// reader must neither crash, nor hang, nor use memory out of proportion to its input.
#include "ProjectFileReader.h"
#include "ProjectGlobals.h"

#include <QByteArray>
#include <QDir>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool SetUp() {
  // A private configuration folder: loading a project touches the settings store.
  std::string folder = QDir::tempPath().toStdString() + "/wattlore-fuzz-XXXXXX";
  if (!mkdtemp(folder.data())) std::abort();
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  return InitializeProjectData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = SetUp();
  if (!ready) std::abort();
  const QByteArrayView content(data, static_cast<qsizetype>(size));
  if (Read_Project_Content(content, ProjectReadCheck)) Read_Project_Content(content, ProjectReadLoad);
  return 0;
}
