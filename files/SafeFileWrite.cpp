#include "files/SafeFileWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Bytes left before test writes fail as on a full disk; negative when no limit is set.
qint64 g_bytesLeft = -1;

const QString NotRegular = u"Not a regular file; only regular files are replaced"_s;

QString SystemError(int code) {
  return QString::fromLocal8Bit(std::strerror(code));
}

std::filesystem::path NativePath(const QString& name) {
#ifdef Q_OS_WIN
  return std::filesystem::path(name.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

// The regular file that writing `target` replaces: the target itself, or the file a link
// points to. Empty with `reason` set when the target may not be replaced.
QString Destination(const QString& target, QString& reason) {
#ifdef Q_OS_UNIX
  const QByteArray path = QFile::encodeName(target);
  struct stat info {};
  // A missing target (or one whose folder cannot be read) is a new file: creating the
  // temporary file beside it tells the reason if it cannot be written.
  if (::lstat(path.constData(), &info) != 0) return target;
  if (S_ISREG(info.st_mode)) return target;
  if (!S_ISLNK(info.st_mode)) {
    reason = NotRegular;
    return {};
  }
  if (::stat(path.constData(), &info) != 0) {
    reason = u"Link to a missing file"_s;
    return {};
  }
  if (!S_ISREG(info.st_mode)) {
    reason = NotRegular;
    return {};
  }
  return QFileInfo(target).canonicalFilePath();
#else
  const QFileInfo info(target);
  if (info.exists() && !info.isFile()) {
    reason = NotRegular;
    return {};
  }
  return info.isSymLink() ? info.canonicalFilePath() : target;
#endif
}

QString RandomSuffix() {
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QString suffix;
  for (int i = 0; i < 6; ++i) suffix += QLatin1Char(Letters[QRandomGenerator::global()->bounded(62)]);
  return suffix;
}

#ifdef Q_OS_UNIX
// The temporary file gets the rights (and, where permitted, the owner) of the file it
// replaces, so replacing never widens or narrows who may read it.
void TakeOverRights(int fd, const QString& destination) {
  struct stat info {};
  if (::stat(QFile::encodeName(destination).constData(), &info) != 0) return;
  if (::fchmod(fd, info.st_mode & 07777) != 0) return;
  if (info.st_uid != ::geteuid() || info.st_gid != ::getegid()) {
    if (::fchown(fd, info.st_uid, info.st_gid) != 0) {
      // Not permitted for ordinary users: the file then belongs to whoever saved it.
    }
  }
}
#endif

}  // namespace

void SyncFolder(const QString& folder) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#else
  Q_UNUSED(folder);
#endif
}

TSafeFileWrite::TSafeFileWrite(QString target) : m_target(std::move(target)) {}

TSafeFileWrite::~TSafeFileWrite() {
  Discard();
}

QString TSafeFileWrite::ErrorLine() const {
  return QDir::toNativeSeparators(m_target) + u": "_s + m_error;
}

bool TSafeFileWrite::Fail(const QString& reason) {
  m_error = reason;
  setErrorString(reason);
  Discard();
  return false;
}

bool TSafeFileWrite::Open() {
  Discard();
  m_error.clear();
  m_writeFailed = false;
  m_closed = false;
  m_finished = false;
  QString reason;
  m_destination = Destination(m_target, reason);
  if (m_destination.isEmpty()) return Fail(reason.isEmpty() ? u"No file name"_s : reason);
  const QFileInfo info(m_destination);
  const QString stem = info.absolutePath() + u"/."_s + info.fileName() + u'.';
  for (int attempt = 0; attempt < 100; ++attempt) {
    m_temp.setFileName(stem + RandomSuffix());
    if (m_temp.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered)) break;
    if (m_temp.error() != QFileDevice::OpenError || !QFileInfo::exists(m_temp.fileName())) {
      const QString error = m_temp.errorString();
      m_temp.setFileName({});
      return Fail(error);
    }
  }
  if (!m_temp.isOpen()) {
    m_temp.setFileName({});
    return Fail(u"No temporary file name is free"_s);
  }
#ifdef Q_OS_UNIX
  if (info.exists()) TakeOverRights(m_temp.handle(), m_destination);
#endif
  QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
  return true;
}

bool TSafeFileWrite::Close() {
  return m_closed || m_finished || FlushAndClose(TSync::Later);
}

bool TSafeFileWrite::Finish() {
  if (m_finished) return true;
  if (!m_closed) return FlushAndClose(TSync::Now);
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(m_temp.fileName()).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fail(SystemError(errno));
  const bool synced = ::fsync(fd) == 0;
  const int syncError = errno;
  ::close(fd);
  if (!synced) return Fail(SystemError(syncError));
#endif
  m_closed = false;
  m_finished = true;
  return true;
}

bool TSafeFileWrite::FlushAndClose(TSync sync) {
  if (!m_temp.isOpen()) return Fail(m_error.isEmpty() ? u"The file is not open"_s : m_error);
  if (m_writeFailed) return Fail(m_error);
  if (!m_temp.flush()) return Fail(m_temp.errorString());
#ifdef Q_OS_UNIX
  if (sync == TSync::Now && ::fsync(m_temp.handle()) != 0) return Fail(SystemError(errno));
#endif
#ifdef Q_OS_LINUX
  // Starts writing the content back without waiting for it; Finish() waits.
  if (sync == TSync::Later) ::sync_file_range(m_temp.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  m_temp.close();
  if (m_temp.error() != QFileDevice::NoError) return Fail(m_temp.errorString());
  QIODevice::close();
  m_closed = sync == TSync::Later;
  m_finished = sync == TSync::Now;
  return true;
}

bool TSafeFileWrite::Commit() {
  if (!CommitLeavingFolderUnsynced()) return false;
  SyncFolder(QFileInfo(m_destination).absolutePath());
  return true;
}

bool TSafeFileWrite::CommitLeavingFolderUnsynced() {
  if (!Finish()) return false;
  // The target may have been replaced by something else while the content was written.
  QString reason;
  if (Destination(m_target, reason) != m_destination) return Fail(reason.isEmpty() ? NotRegular : reason);
  std::error_code code;
  std::filesystem::rename(NativePath(m_temp.fileName()), NativePath(m_destination), code);
  if (code) return Fail(QString::fromStdString(code.message()));
  m_temp.setFileName({});
  m_finished = false;
  return true;
}

void TSafeFileWrite::Discard() {
  if (QIODevice::isOpen()) QIODevice::close();
  if (m_temp.isOpen()) m_temp.close();
  if (!m_temp.fileName().isEmpty()) QFile::remove(m_temp.fileName());
  m_temp.setFileName({});
  m_closed = false;
  m_finished = false;
}

bool TSafeFileWrite::seek(qint64 pos) {
  return QIODevice::seek(pos) && m_temp.seek(pos);
}

qint64 TSafeFileWrite::size() const {
  return m_temp.isOpen() ? m_temp.size() : 0;
}

qint64 TSafeFileWrite::readData(char* data, qint64 maxSize) {
  return m_temp.read(data, maxSize);
}

qint64 TSafeFileWrite::writeData(const char* data, qint64 size) {
  if (m_writeFailed) return -1;
  const bool limited = g_bytesLeft >= 0 && size > g_bytesLeft;
  const qint64 allowed = limited ? g_bytesLeft : size;
  qint64 written = allowed > 0 ? m_temp.write(data, allowed) : 0;
  // A write that stops short without an error (the disk filled up part-way) is tried once
  // more for the rest: that attempt fails with the system's reason, which the message names.
  if (written >= 0 && written < allowed && m_temp.error() == QFileDevice::NoError) {
    const qint64 more = m_temp.write(data + written, allowed - written);
    if (more > 0) written += more;
  }
  if (g_bytesLeft >= 0 && written > 0) g_bytesLeft -= written;
  if (written == size) return written;
  m_writeFailed = true;
  m_error = limited && written == allowed ? SystemError(ENOSPC) : m_temp.errorString();
  setErrorString(m_error);
  return -1;
}

TSafeWriteResult WriteFileSafely(const QString& target, const QByteArray& content) {
  TSafeFileWrite file(target);
  if (!file.Open() || file.write(content) != content.size() || !file.Commit())
    return {false, file.ErrorLine()};
  return {true, {}};
}

TSafeFileWriteLimit::TSafeFileWriteLimit(qint64 bytes) {
  g_bytesLeft = bytes;
}

TSafeFileWriteLimit::~TSafeFileWriteLimit() {
  g_bytesLeft = -1;
}
