// The private temporary folder of the report.
#include "EnergyReportFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

#ifdef Q_OS_UNIX
// True when `Path` is a real folder of ours that only we can enter (narrowed if needed).
bool IsPrivateFolder(const QString& Path) {
  const QByteArray Native = QFile::encodeName(Path);
  struct stat Info {};
  if (::lstat(Native.constData(), &Info) != 0) return false;
  if (!S_ISDIR(Info.st_mode) || Info.st_uid != ::getuid()) return false;
  if ((Info.st_mode & 077) != 0 && ::chmod(Native.constData(), 0700) != 0) return false;
  return true;
}
#endif

}  // namespace

QString ReportTempFolder() {
  static QString Known;
  if (!Known.isEmpty() && QFileInfo(Known).isDir()) return Known;
#ifdef Q_OS_UNIX
  const QString Folder = QDir::tempPath() + u"/wattlore-%1"_s.arg(::getuid());
  ::mkdir(QFile::encodeName(Folder).constData(), 0700);
  Known = IsPrivateFolder(Folder) ? Folder : QString();
#else
  const QString Folder = QDir::tempPath() + u"/wattlore"_s;
  Known = QDir().mkpath(Folder) ? Folder : QString();
#endif
  return Known;
}

QString ChartPictureFile(int Number) {
  const QString Folder = ReportTempFolder();
  if (Folder.isEmpty()) return {};
  return Folder + u"/%1ZELK.svg"_s.arg(Number, 3, 10, QChar(u'0'));
}
