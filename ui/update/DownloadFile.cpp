#include "ui/update/DownloadFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

QString SystemErrorText(int code) {
  return QString::fromLocal8Bit(std::strerror(code));
}

// Writes what the system still holds of the file to the disk, so that a disk that fills
// up late is noticed before the file gets its name.
bool SyncToDisk(int handle) {
#ifdef Q_OS_WIN
  return _commit(handle) == 0;
#else
  return ::fsync(handle) == 0;
#endif
}

// Renames `from` to `to`, replacing a file of that name in one step.
bool RenameReplacing(const QString& from, const QString& to, QString& error) {
  std::error_code code;
  std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                          std::filesystem::path(to.toStdU16String()), code);
  if (code) error = QString::fromStdString(code.message());
  return !code;
}

// Renames `from` to `to`; fails when `to` exists.
bool RenameKeeping(const QString& from, const QString& to, QString& error) {
  QFile file(from);
  if (file.rename(to)) return true;
  error = file.errorString();
  return false;
}

}  // namespace

TDownloadFile::TDownloadFile() = default;

TDownloadFile::~TDownloadFile() {
  Discard();
}

bool TDownloadFile::Open(const QString& target, bool replaceTarget) {
  Discard();
  const QFileInfo info(target);
  m_target = info.absoluteFilePath();
  m_replaceTarget = replaceTarget;
  m_written = 0;
  m_error.clear();

  const QString folder = info.absolutePath();
  QDir().mkpath(folder);
  auto file = std::make_unique<QTemporaryFile>(QDir(folder).filePath(info.fileName() + u".XXXXXX.part"_s));
  file->setAutoRemove(false);  // removed by Discard(), kept under the target's name by Commit()
  if (!file->open()) {
    m_error =
        u"No file can be created in %1: %2"_s.arg(QDir::toNativeSeparators(folder), file->errorString());
    return false;
  }
  m_file = std::move(file);
  return true;
}

bool TDownloadFile::Write(const QByteArray& data) {
  if (!m_file) return false;
  if (m_spaceLeft >= 0 && data.size() > m_spaceLeft) {
    m_file->write(data.left(m_spaceLeft));
    m_file->flush();
    m_spaceLeft = 0;
    return Fail(SystemErrorText(ENOSPC));
  }
  // A short write is retried, so that the system names its reason (a full disk) with the
  // next one; flushed at once, as a buffered write that failed later would be noticed late.
  for (qint64 done = 0; done < data.size();) {
    const qint64 written = m_file->write(data.constData() + done, data.size() - done);
    if (written <= 0) return Fail(m_file->errorString());
    done += written;
  }
  if (!m_file->flush()) return Fail(m_file->errorString());
  m_written += data.size();
  if (m_spaceLeft >= 0) m_spaceLeft -= data.size();
  return true;
}

bool TDownloadFile::Commit() {
  if (!m_file) return false;
  if (!m_file->flush()) return Fail(m_file->errorString());
  if (!SyncToDisk(m_file->handle())) return Fail(SystemErrorText(errno));
  m_file->close();
  if (m_file->error() != QFileDevice::NoError) return Fail(m_file->errorString());

  const QString temporary = m_file->fileName();
  QString error;
  const bool renamed = m_replaceTarget ? RenameReplacing(temporary, m_target, error)
                                       : RenameKeeping(temporary, m_target, error);
  if (!renamed) {
    Discard();
    m_error = u"The download could not be saved as %1: %2"_s.arg(QDir::toNativeSeparators(m_target), error);
    return false;
  }
  m_file.reset();
  return true;
}

void TDownloadFile::Discard() {
  if (!m_file) return;
  m_file->close();
  QFile::remove(m_file->fileName());
  m_file.reset();
}

bool TDownloadFile::Fail(const QString& reason) {
  Discard();
  m_error = u"The download could not be written to %1: %2"_s.arg(
      QDir::toNativeSeparators(QFileInfo(m_target).absolutePath()), reason);
  return false;
}

bool IsNameTaken(const QString& fileName) {
  const QFileInfo info(fileName);
  return info.exists() || info.isSymLink();
}

QString FreeFileName(const QString& fileName) {
  const QFileInfo info(fileName);
  const QString suffix = info.suffix();
  const QString base = suffix.isEmpty() ? info.fileName() : info.completeBaseName();
  const QString dottedSuffix = suffix.isEmpty() ? QString() : u'.' + suffix;
  for (int number = 2;; ++number) {
    const QString candidate =
        info.dir().filePath(u"%1 (%2)%3"_s.arg(base, QString::number(number), dottedSuffix));
    if (!IsNameTaken(candidate)) return candidate;
  }
}
