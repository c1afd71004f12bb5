// wattlore: the desktop program.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Corvane Wattlore"));
  QLabel window(QStringLiteral("Corvane Wattlore"));
  window.show();
  return QApplication::exec();
}
