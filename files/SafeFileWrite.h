#pragma once
// Writing a file so that it is replaced whole or not at all. The content goes to a new
// temporary file beside the target; every write, the flush, the sync to disk and the
// close are checked, and only then is the temporary file renamed over the target. On any
// failure the temporary file is removed and an existing target keeps its old content, so
// a full disk can never leave a short or empty file behind.
//
// Only regular files are replaced: a target that exists as a folder, device, pipe or
// socket is refused. A symbolic link is followed: the regular file it points to is
// replaced and the link stays; a link that points to nothing is refused.
//
// The device is random access (readable and seekable), so libraries that go back to patch
// headers can write through it. A failed write is remembered: Finish() and Commit() fail
// afterwards even when the library that wrote ignored the failure.

#include <QFile>
#include <QIODevice>
#include <QString>

class TSafeFileWrite final : public QIODevice {
 public:
  explicit TSafeFileWrite(QString target);
  ~TSafeFileWrite() override;

  // Checks the target and creates the temporary file; false (see ErrorText) when the
  // target may not be replaced or the temporary file cannot be created.
  bool Open();
  // Flushes, syncs and closes the temporary file, checking each step; on failure the
  // temporary file is removed. True again when already finished.
  bool Finish();
  // Flushes and closes the temporary file, checking each step, and leaves the sync to
  // disk to Finish() or Commit(), which then open the file once more to sync it. Writing
  // many files, syncing each as it is closed makes the disk wait for every one; syncing
  // them together at the end lets the system write them back in bulk meanwhile.
  bool Close();
  // Finish, then renames the temporary file over the target and syncs its folder.
  bool Commit();
  // Commit without the folder's sync, for many files committed together: the caller
  // syncs each folder once (SyncFolder) after the last of its files.
  bool CommitLeavingFolderUnsynced();
  // Closes and removes the temporary file; the target stays as it was.
  void Discard();

  const QString& Target() const { return m_target; }
  // The regular file a commit replaces: the target, or the file a linked target points to.
  const QString& ReplacedFile() const { return m_destination; }
  // Why the last step failed, e.g. "No space left on device" or "Not a regular file".
  const QString& ErrorText() const { return m_error; }
  // "<target>: <reason>", one line for a message.
  QString ErrorLine() const;

  bool isSequential() const override { return false; }
  bool seek(qint64 pos) override;
  qint64 size() const override;
  void close() override { Discard(); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  enum class TSync { Now, Later };
  bool Fail(const QString& reason);
  bool FlushAndClose(TSync sync);

  QString m_target;
  QString m_destination;  // the regular file to replace (the link's file for a link)
  QFile m_temp;
  QString m_error;
  bool m_writeFailed = false;
  bool m_closed = false;  // flushed and closed, not yet synced
  bool m_finished = false;
};

// Makes renames in `folder` durable; a failure leaves complete files either way.
void SyncFolder(const QString& folder);

struct TSafeWriteResult {
  bool Ok = false;
  QString Error;  // "<file>: <reason>" when not Ok
};

// Replaces `target` with `content` as described above.
TSafeWriteResult WriteFileSafely(const QString& target, const QByteArray& content);

// For tests: while an object lives, writes through TSafeFileWrite fail as on a full disk
// once `bytes` more bytes have been written (across all files, like free space).
class TSafeFileWriteLimit {
 public:
  explicit TSafeFileWriteLimit(qint64 bytes);
  ~TSafeFileWriteLimit();
  TSafeFileWriteLimit(const TSafeFileWriteLimit&) = delete;
  TSafeFileWriteLimit& operator=(const TSafeFileWriteLimit&) = delete;
};
