#pragma once
// Output files that appear all at once or not at all: each is written to a temporary
// file beside its target (see TSafeFileWrite), and only Commit() renames them over the
// targets, after every one of them was written, synced and closed without error. Files
// not committed (on cancel, on failure, when the object goes away) are removed, so an
// export never leaves half-written or partial output.

#include "files/SafeFileWrite.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TReportOutputFiles {
 public:
  TReportOutputFiles() = default;
  TReportOutputFiles(const TReportOutputFiles&) = delete;
  TReportOutputFiles& operator=(const TReportOutputFiles&) = delete;
  ~TReportOutputFiles();

  // A new empty temporary file for `target`, open for reading and writing; null (with
  // `error` set to the reason) when the target may not be replaced or the file cannot be
  // created.
  TSafeFileWrite* Add(const QString& target, QString& error);
  // Finishes (syncs to disk) every file but the `recent` last added, oldest first, so that
  // the commit has few left to wait for; the file that failed, or null.
  const TSafeFileWrite* SyncAllButLast(std::size_t recent);
  // Finishes every file, then renames each over its target; on failure removes what is
  // left, with `file` and `error` telling which file failed and why.
  bool Commit(QString& file, QString& error);
  void Discard();
  QStringList Targets() const;

 private:
  std::vector<std::unique_ptr<TSafeFileWrite>> m_files;
  std::size_t m_finished = 0;  // the first files, finished by SyncAllButLast
};
