// wattlore-cli: the program without a window, for batch work and scripts.
#include "cli/CliCommands.h"
#include "seam/ProcessMemory.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
  // The commands build the wizard's forms without showing them; without a display they
  // run on Qt's offscreen platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  KeepLargeFreedBlocksForReuse();
  SilenceQtMessages();
  QApplication app(argc, argv);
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
