/*
 * Writes bytes through QSaveFile. A failed open, short write or commit gives Failed, carrying the
 * native path and Qt's error text.
 */
#include "ReportSingleFile.h"

#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

TReportResult WriteReportFile(const QString& fileName, const QByteArray& contents) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit()) {
    return TReportResult::Failed(u"Cannot write "_s + QDir::toNativeSeparators(fileName) + u": "_s + file.errorString());
  }
  return TReportResult::Ok();
}
