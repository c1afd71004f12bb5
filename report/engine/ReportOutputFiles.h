#pragma once
// Output files that appear all at once or not at all: each is written to a temporary
// file beside its target, and only Commit() renames them over the targets. Files not
// committed (on cancel, on failure, when the object goes away) are removed, so an
// export never leaves half-written or partial output.

#include <QString>
#include <QStringList>

#include <vector>

class TReportOutputFiles {
public:
  TReportOutputFiles() = default;
  TReportOutputFiles(const TReportOutputFiles&) = delete;
  TReportOutputFiles& operator=(const TReportOutputFiles&) = delete;
  ~TReportOutputFiles();

  // A new empty temporary file in the folder of `target`; its path, or empty (with
  // `error` set) when it cannot be created.
  QString Add(const QString& target, QString& error);
  // Renames every temporary file over its target; on failure removes what is left.
  bool Commit(QString& error);
  void Discard();
  QStringList Targets() const;

private:
  struct TEntry {
    QString Temp;
    QString Target;
  };
  std::vector<TEntry> m_entries;
};
