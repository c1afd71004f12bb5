// Work files of the energy report.
#include "report/energy/EnergyReportFiles.h"

#include "data/PrivateTemporaryFolder.h"
#include "data/ProjectSession.h"
#include "data/TerminationCleanup.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

QString ReportTempFolder() {
  return ProjectSession().Program.TempFolder.isEmpty() ? PrivateTemporaryFolder()
                                                       : ProjectSession().Program.TempFolder;
}

QString ChartPictureFolder() {
  // One folder per running program, so that two programs making reports at the same time
  // never read each other's pictures; removed when the program ends.
  // A report ended by a termination signal removes it too.
  static std::unique_ptr<QTemporaryDir> Folder;
  if (!Folder || !Folder->isValid() || !QDir(Folder->path()).exists()) {
    if (Folder) KeepFolderOnTermination(Folder->path());
    const QString Base = ReportTempFolder();
    if (Base.isEmpty()) return {};
    Folder = std::make_unique<QTemporaryDir>(Base + u"/charts-XXXXXX"_s);
    if (!Folder->isValid()) return {};
    RemoveFolderOnTermination(Folder->path());
  }
  return Folder->path();
}

QString ChartPictureFile(int Number) {
  const QString Folder = ChartPictureFolder();
  if (Folder.isEmpty()) return {};
  return Folder + u"/%1ZELK.svg"_s.arg(Number, 3, 10, QChar(u'0'));
}
