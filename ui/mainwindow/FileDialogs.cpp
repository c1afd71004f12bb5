#include "FileDialogs.h"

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
