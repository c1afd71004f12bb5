#include "ui/help/Launch.h"

#include "seam/DialogSeam.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

bool LaunchWithDesktop(const QString& address) {
  if (address.compare(QStringView(kCalculatorAddress), Qt::CaseInsensitive) == 0) {
#ifdef Q_OS_WIN
    return QProcess::startDetached(address, {});
#else
    const QString program = FindCalculatorProgram();
    return !program.isEmpty() && QProcess::startDetached(program, {});
#endif
  }
  const QUrl url = QFileInfo::exists(address) ? QUrl::fromLocalFile(address) : QUrl::fromUserInput(address);
  return url.isValid() && QDesktopServices::openUrl(url);
}

TAddressLauncher& Launcher() {
  static TAddressLauncher launcher;
  return launcher;
}

}  // namespace

QStringList CalculatorPrograms() {
  return {u"gnome-calculator"_s, u"kcalc"_s, u"galculator"_s, u"xcalc"_s};
}

QString FindCalculatorProgram() {
  for (const QString& name : CalculatorPrograms()) {
    const QString path = QStandardPaths::findExecutable(name);
    if (!path.isEmpty()) return path;
  }
  return {};
}

bool OpenAddress(const QString& address) {
  if (address.isEmpty()) return false;
  if (Launcher()) return Launcher()(address);
  return LaunchWithDesktop(address);
}

bool StartCalculator() {
  if (OpenAddress(QString::fromUtf16(kCalculatorAddress))) return true;
  QStringList programs = CalculatorPrograms();
  const QString last = programs.takeLast();
  Dialogs().ShowMessage(
      u"No calculator program could be started. Install one of these programs: %1 or %2."_s.arg(
          programs.join(u", "_s), last),
      TMsgKind::Information, mbOK);
  return false;
}

TAddressLauncher InstallAddressLauncher(TAddressLauncher launcher) {
  TAddressLauncher previous = std::move(Launcher());
  Launcher() = std::move(launcher);
  return previous;
}
