#include "data/PrivateTemporaryFolder.h"

#include "data/TerminationCleanup.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>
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

// The randomly named folders this process made in place of the usual one: one per base
// folder, used again on later calls, and removed when the process ends (also on a
// termination signal), since no later run would ever find them again.
class TFreshFolders {
 public:
  TFreshFolders() = default;
  TFreshFolders(const TFreshFolders&) = delete;
  TFreshFolders& operator=(const TFreshFolders&) = delete;
  ~TFreshFolders() {
    for (const auto& [base, folder] : m_folders) {
      KeepFolderOnTermination(folder);
      QDir(folder).removeRecursively();
    }
  }

  QString FolderFor(const QString& base) {
    for (const auto& [known, folder] : m_folders) {
      if (known == base && IsPrivateFolder(QFile::encodeName(folder))) return folder;
    }
    QByteArray pattern = QFile::encodeName(base + QStringLiteral("/wattlore-XXXXXX"));
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    const QString folder = QFile::decodeName(pattern);
    m_folders.emplace_back(base, folder);
    RemoveFolderOnTermination(folder);
    return folder;
  }

 private:
  std::vector<std::pair<QString, QString>> m_folders;
};

TFreshFolders& FreshFolders() {
  static TFreshFolders folders;
  return folders;
}
#endif

}  // namespace

QString PrivateTemporaryFolderIn(const QString& base) {
#ifdef Q_OS_UNIX
  const QString folder =
      WithoutTrailingDelimiter(base) + QStringLiteral("/wattlore-") + QString::number(::getuid());
  const QByteArray path = QFile::encodeName(folder);
  if (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST) {
    if (IsPrivateFolder(path)) return folder;
  }
  // The usual name is taken or unusable: a fresh folder with a random name instead.
  const QString fresh = FreshFolders().FolderFor(WithoutTrailingDelimiter(base));
  return fresh.isEmpty() ? WithoutTrailingDelimiter(base) : fresh;
#else
  return WithoutTrailingDelimiter(QDir::toNativeSeparators(base));
#endif
}

QString PrivateTemporaryFolder() {
  return PrivateTemporaryFolderIn(QDir::tempPath());
}
