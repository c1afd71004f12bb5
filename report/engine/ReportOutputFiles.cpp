/*
 * Keeps temporary file writers for a set of targets and settles them together. Add opens one
 * writer per target. SyncAllButLast finishes older writers early while newer ones are still being
 * written. Commit finishes the rest, renames each over its target and syncs each folder once.
 * Discard, which the destructor also runs, drops every writer still held.
 */
#include "report/engine/ReportOutputFiles.h"

#include <QFileInfo>

TReportOutputFiles::~TReportOutputFiles() {
  Discard();
}

TSafeFileWrite* TReportOutputFiles::Add(const QString& target, QString& error) {
  auto file = std::make_unique<TSafeFileWrite>(target);
  // A writer that cannot open is never stored, so m_files holds only opened files; the returned
  // pointer stays valid until Commit or Discard clears the list.
  if (!file->Open()) {
    error = file->ErrorText();
    return nullptr;
  }
  m_files.push_back(std::move(file));
  return m_files.back().get();
}

const TSafeFileWrite* TReportOutputFiles::SyncAllButLast(std::size_t recent) {
  // m_finished counts the leading files already finished, so each call resumes after them: with 5
  // files and recent 2, indexes m_finished through 2 are finished and m_finished ends at 3; a
  // failure returns before the increment, so the failed file is tried again next time.
  for (; m_finished + recent < m_files.size(); ++m_finished)
    if (!m_files[m_finished]->Finish()) return m_files[m_finished].get();
  return nullptr;
}

bool TReportOutputFiles::Commit(QString& file, QString& error) {
  const auto failed = [&](const TSafeFileWrite& output) {
    // The target and reason are copied out before Discard, because Discard destroys the writer
    // that `output` refers to.
    file = output.Target();
    error = output.ErrorText();
    Discard();
    return false;
  };
  // Every file complete and on disk before the first one replaces its target.
  for (const auto& output : m_files)
    if (!output->Finish()) return failed(*output);
  // Each folder is synced once, after the last of its renames.
  QStringList folders;
  for (const auto& output : m_files) {
    if (!output->CommitLeavingFolderUnsynced()) return failed(*output);
    const QString folder = QFileInfo(output->ReplacedFile()).absolutePath();
    if (!folders.contains(folder)) folders << folder;
  }
  for (const QString& folder : folders) SyncFolder(folder);
  // Clearing without Discard keeps the renamed files, and the destructor then finds nothing to
  // remove.
  m_files.clear();
  m_finished = 0;
  return true;
}

void TReportOutputFiles::Discard() {
  for (const auto& output : m_files) output->Discard();
  m_files.clear();
  m_finished = 0;
}

QStringList TReportOutputFiles::Targets() const {
  QStringList targets;
  for (const auto& output : m_files) targets << output->Target();
  return targets;
}
