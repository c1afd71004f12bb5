#pragma once
// The rules of the main window's Open and Save dialogs: how a filter is written and how
// the name the user typed becomes the name of a project file.

#include <QString>
#include <QStringList>

// "Description (*.a;*.b)|*.a;*.b|": the non-empty extensions as "*.ext" joined by ";".
QString BuildDialogFilter(const QString& description, const QStringList& extensions);

// The extension of a file name with its dot ("" when the name part has no dot).
QString ExtractFileExt(const QString& fileName);
// The file name with its extension replaced by `extension` (given with its dot).
QString ChangeFileExt(const QString& fileName, const QString& extension);
