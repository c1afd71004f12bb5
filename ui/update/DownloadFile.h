#pragma once
// The file a download is streamed into. The data goes into a fresh temporary file in the
// target's folder while it arrives; every write is checked, and only Commit() - after the
// data was flushed and synced to the disk - gives the file its target name. A failed
// write, Discard() or destruction before Commit() removes the temporary file, so a full
// disk or an interrupted download never leaves a fragment behind.

#include <QString>

#include <memory>

class QTemporaryFile;

class TDownloadFile {
 public:
  TDownloadFile();
  ~TDownloadFile();
  TDownloadFile(const TDownloadFile&) = delete;
  TDownloadFile& operator=(const TDownloadFile&) = delete;

  // Creates the temporary file for `target` (and the target's folder when missing).
  // `replaceTarget`: Commit() may replace a file of the target's name; otherwise it
  // fails when one exists. False with Error() set when the file cannot be created.
  bool Open(const QString& target, bool replaceTarget);
  // Appends `data`; false (with Error() set) when it could not all be written. After a
  // failure the temporary file is gone and every further call fails.
  bool Write(const QByteArray& data);
  // Flushes, syncs and closes the file and renames it to the target.
  bool Commit();
  // Removes the temporary file; nothing when none is open.
  void Discard();

  bool IsOpen() const { return m_file != nullptr; }
  qint64 Size() const { return m_written; }
  QString Error() const { return m_error; }

  // For tests: the file system takes only `bytes` more bytes of this file, and the
  // write that goes past them fails as on a full disk. Negative: no such limit.
  void SetSpaceLeftForTesting(qint64 bytes) { m_spaceLeft = bytes; }

 private:
  bool Fail(const QString& reason);

  std::unique_ptr<QTemporaryFile> m_file;
  QString m_target;
  bool m_replaceTarget = false;
  qint64 m_written = 0;
  qint64 m_spaceLeft = -1;
  QString m_error;
};

// True when something - a file, a folder, even a dangling link - already has the name
// `fileName`.
bool IsNameTaken(const QString& fileName);
// The first of "name (2).ext", "name (3).ext", ... in the folder of `fileName` that no
// file has.
QString FreeFileName(const QString& fileName);
