#include "ui/mainwindow/FileDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QString BuildDialogFilter(const QString& description, const QStringList& extensions) {
  QStringList patterns;
  for (const QString& extension : extensions) {
    if (!extension.isEmpty()) patterns << u"*."_s + extension;
  }
  const QString joined = patterns.join(u';');
  return description + u" ("_s + joined + u")|"_s + joined + u'|';
}

QString ExtractFileExt(const QString& fileName) {
  const qsizetype slash = fileName.lastIndexOf(u'/');
  const qsizetype dot = fileName.lastIndexOf(u'.');
  if (dot < 0 || dot < slash) return {};
  return fileName.mid(dot);
}

QString ChangeFileExt(const QString& fileName, const QString& extension) {
  return fileName.left(fileName.size() - ExtractFileExt(fileName).size()) + extension;
}

QString SaveDialogFolder(const QString& projectFileName, const QString& lastProjectFolder,
                         const QString& programFolder) {
  if (!projectFileName.isEmpty()) {
    const QFileInfo file(projectFileName);
    if (file.absoluteDir().exists()) return QDir::toNativeSeparators(file.absolutePath());
  }
  const bool ownFolder = QDir(lastProjectFolder) == QDir(programFolder);
  if (!lastProjectFolder.isEmpty() && !ownFolder && QFileInfo(lastProjectFolder).isDir())
    return lastProjectFolder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir::toNativeSeparators(documents.isEmpty() ? QDir::homePath() : documents);
}

QString ProposedProjectFileName(const QString& projectFileName, const QString& projectName) {
  if (!projectFileName.isEmpty()) return ChangeFileExt(QFileInfo(projectFileName).fileName(), QString());
  QString name = projectName.trimmed();
  for (QChar& c : name)
    if (c.unicode() < 0x20 || u"/\\:*?\"<>|"_s.contains(c)) c = u'_';
  return name.isEmpty() ? u"Motor Energy Project"_s : name;
}
