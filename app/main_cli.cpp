// wattlore-cli: the program without a window, for batch work and scripts.
#include "CliCommands.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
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
