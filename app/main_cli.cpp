// wattlore-cli: the program without a window, for batch work and scripts.
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr char kUsage[] =
    "Usage:\n"
    "  wattlore-cli check FILE\n"
    "  wattlore-cli results FILE\n"
    "  wattlore-cli report FILE -o OUT [--summary] [--no-system-data] [--no-charts] [--charts LIST]\n"
    "  wattlore-cli save FILE OUT\n"
    "  wattlore-cli --help | --version\n";

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.size() == 1 && args.constFirst() == u"--version") {
    std::fputs(WATTLORE_VERSION "\n", stdout);
    return 0;
  }
  if (args.size() == 1 && args.constFirst() == u"--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::fputs(kUsage, stderr);
  return 2;
}
