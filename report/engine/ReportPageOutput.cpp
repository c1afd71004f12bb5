/*
 * Implements the one-file output over a TSafeFileWrite. Open creates a fresh temporary writer,
 * Commit puts it over the target, and Discard, also run by the destructor, removes it. Failures
 * carry the target name and the writer's reason.
 */
#include "report/engine/ReportPageOutput.h"

#include "files/SafeFileWrite.h"

TReportFileOutput::TReportFileOutput(QString fileName) : m_fileName(std::move(fileName)) {}

TReportFileOutput::~TReportFileOutput() {
  TReportFileOutput::Discard();
}

TReportResult TReportFileOutput::Open(const QString& title, int) {
  m_title = title;
  m_file = std::make_unique<TSafeFileWrite>(m_fileName);
  return m_file->Open() ? TReportResult::Ok() : Failed(*m_file);
}

TReportResult TReportFileOutput::Commit() {
  return m_file->Commit() ? TReportResult::Ok() : Failed(*m_file);
}

void TReportFileOutput::Discard() {
  if (m_file) m_file->Discard();
}

TReportResult TReportFileOutput::Failed(const TSafeFileWrite& file) const {
  return TReportResult::FileFailed(m_fileName, file.ErrorText());
}
