// Work files of the energy report.
#include "report/energy/EnergyReportFiles.h"

#include "data/PrivateTemporaryFolder.h"
#include "data/ProjectSession.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString AttachmentFolderPrefix = u"mail-"_s;
// A mail program has long read its attachment when its folder is this old.
constexpr qint64 AttachmentLifeSeconds = 24 * 60 * 60;

void RemoveOldAttachmentFolders(const QString& Folder) {
  const QDateTime Oldest = QDateTime::currentDateTimeUtc().addSecs(-AttachmentLifeSeconds);
  const QFileInfoList Folders =
      QDir(Folder).entryInfoList({AttachmentFolderPrefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QFileInfo& Info : Folders) {
    if (!Info.isSymLink() && Info.lastModified().toUTC() < Oldest)
      QDir(Info.absoluteFilePath()).removeRecursively();
  }
}

}  // namespace

QString ReportTempFolder() {
  return ProjectSession().Program.TempFolder.isEmpty() ? PrivateTemporaryFolder()
                                                       : ProjectSession().Program.TempFolder;
}

QString NewAttachmentFolder() {
  const QString Folder = ReportTempFolder();
  if (Folder.isEmpty()) return {};
  RemoveOldAttachmentFolders(Folder);
  // QTemporaryDir makes the folder under a name nobody else has, with owner-only rights.
  QTemporaryDir Made(Folder + u'/' + AttachmentFolderPrefix + u"XXXXXX"_s);
  if (!Made.isValid()) return {};
  Made.setAutoRemove(false);
  return Made.path();
}
