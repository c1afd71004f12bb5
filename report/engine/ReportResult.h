#pragma once
// The outcome of preparing or writing a report. Failures carry a sentence for the
// developer's log or a message; the output routine decides what the user sees.

#include <QString>

struct TReportResult {
  enum class TStatus { Ok, Cancelled, Failed };
  TStatus Status = TStatus::Ok;
  QString Error;
  QString File;  // the file a write failure concerns; empty for other failures

  static TReportResult Ok() { return {}; }
  static TReportResult Cancelled() { return {TStatus::Cancelled, {}, {}}; }
  static TReportResult Failed(const QString& error) { return {TStatus::Failed, error, {}}; }
  static TReportResult FileFailed(const QString& file, const QString& reason) {
    return {TStatus::Failed, reason, file};
  }
  bool IsOk() const { return Status == TStatus::Ok; }
  bool IsCancelled() const { return Status == TStatus::Cancelled; }
  bool IsFailed() const { return Status == TStatus::Failed; }
};
