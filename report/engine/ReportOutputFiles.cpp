#include "report/engine/ReportOutputFiles.h"

TReportOutputFiles::~TReportOutputFiles() {
  Discard();
}

TSafeFileWrite* TReportOutputFiles::Add(const QString& target, QString& error) {
  auto file = std::make_unique<TSafeFileWrite>(target);
  if (!file->Open()) {
    error = file->ErrorText();
    return nullptr;
  }
  m_files.push_back(std::move(file));
  return m_files.back().get();
}

bool TReportOutputFiles::Commit(QString& file, QString& error) {
  // Every file complete before the first one replaces its target.
  for (const auto& output : m_files) {
    if (!output->Finish()) {
      file = output->Target();
      error = output->ErrorText();
      Discard();
      return false;
    }
  }
  for (const auto& output : m_files) {
    if (!output->Commit()) {
      file = output->Target();
      error = output->ErrorText();
      Discard();
      return false;
    }
  }
  m_files.clear();
  return true;
}

void TReportOutputFiles::Discard() {
  for (const auto& output : m_files) output->Discard();
  m_files.clear();
}

QStringList TReportOutputFiles::Targets() const {
  QStringList targets;
  for (const auto& output : m_files) targets << output->Target();
  return targets;
}
