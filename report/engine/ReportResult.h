#pragma once
// The outcome of preparing or writing a report. Failures carry a sentence for the
// developer's log or a message; the output routine decides what the user sees.

#include <QString>

struct TReportResult {
  enum class TStatus { Ok, Cancelled, Failed };
  TStatus Status = TStatus::Ok;
  QString Error;

  static TReportResult Ok() { return {}; }
  static TReportResult Cancelled() { return {TStatus::Cancelled, {}}; }
  static TReportResult Failed(const QString& error) { return {TStatus::Failed, error}; }
  bool IsOk() const { return Status == TStatus::Ok; }
  bool IsCancelled() const { return Status == TStatus::Cancelled; }
  bool IsFailed() const { return Status == TStatus::Failed; }
};
