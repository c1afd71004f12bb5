#include "PrivateTemporaryFolder.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#endif

namespace {

QString WithoutTrailingDelimiter(QString folder) {
  while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\'))) folder.chop(1);
  return folder;
}

#ifdef Q_OS_UNIX
// True when `path` is a real folder (not a link) owned by this user that nobody else may enter.
bool IsPrivateFolder(const QByteArray& path) {
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}
#endif

}  // namespace

QString PrivateTemporaryFolderIn(const QString& base) {
#ifdef Q_OS_UNIX
  const QString folder = WithoutTrailingDelimiter(base) + QStringLiteral("/wattlore-") +
                         QString::number(::getuid());
  const QByteArray path = QFile::encodeName(folder);
  if (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST) {
    if (IsPrivateFolder(path)) return folder;
  }
  // The usual name is taken or unusable: a fresh folder with a random name instead.
  QByteArray pattern = QFile::encodeName(WithoutTrailingDelimiter(base) + QStringLiteral("/wattlore-XXXXXX"));
  if (::mkdtemp(pattern.data()) != nullptr) return QFile::decodeName(pattern);
  return WithoutTrailingDelimiter(base);
#else
  return WithoutTrailingDelimiter(QDir::toNativeSeparators(base));
#endif
}

QString PrivateTemporaryFolder() { return PrivateTemporaryFolderIn(QDir::tempPath()); }
