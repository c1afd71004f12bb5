#include "files/BoundedFileRead.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Opens `file` for reading when `fileName` names a regular file (a link to one counts) or a
// resource of the program.
bool OpenRegularFile(const QString& fileName, QFile& file) {
#ifdef Q_OS_UNIX
  // A resource compiled into the program (":/...") is no file of the file system.
  if (fileName.startsWith(u':')) {
    file.setFileName(fileName);
    return file.open(QIODevice::ReadOnly);
  }
  // Opened without blocking, so that a pipe cannot stall the open; the type is then
  // checked on the open file itself, so nothing can be swapped in between.
  const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
      !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
#else
  if (!QFileInfo(fileName).isFile()) return false;
  file.setFileName(fileName);
  return file.open(QIODevice::ReadOnly);
#endif
}

}  // namespace

std::optional<QByteArray> ReadFileUpTo(const QString& fileName, qint64 limit) {
  QFile file;
  if (fileName.isEmpty() || !OpenRegularFile(fileName, file) || file.size() > limit) return std::nullopt;
  QByteArray content;
  content.reserve(file.size());
  constexpr qint64 kChunk = 64 * 1024;
  while (true) {
    const QByteArray chunk = file.read(kChunk);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    if (chunk.isEmpty()) break;
    content += chunk;
    if (content.size() > limit) return std::nullopt;
  }
  return content;
}
