// wattlore-cli: the program without a window, for batch work and scripts.
#include "cli/CliCommands.h"
#include "seam/ProcessMemory.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The commands that build the wizard's forms or draw charts need the GUI; the others run
// on QtCore alone, with no display and no platform plugin.
bool NeedsGui(int argc, char* argv[]) {
  if (argc < 2) return false;
  for (const char* command : {"check", "results", "save", "import", "export"})
    if (std::strcmp(argv[1], command) == 0) return false;
  return std::strcmp(argv[1], "--version") != 0 && std::strcmp(argv[1], "--help") != 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  KeepLargeFreedBlocksForReuse();
  SilenceQtMessages();
  std::unique_ptr<QCoreApplication> app;
  if (NeedsGui(argc, argv)) {
    // The forms are built without being shown; without a display they use Qt's offscreen
    // platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.size() == 1 && args.constFirst() == u"--version") {
    std::fputs(WATTLORE_VERSION "\n", stdout);
    return 0;
  }
  if (args.size() == 1 && args.constFirst() == u"--help") {
    std::fputs(CliUsage(), stdout);
    return 0;
  }
  return RunCliCommand(args);
}
