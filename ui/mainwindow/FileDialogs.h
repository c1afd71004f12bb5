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

// The folder the Save dialog starts in: the folder of the project's file, else the folder
// of the last project opened or saved, else (when that is only the program's own folder)
// the user's documents folder.
QString SaveDialogFolder(const QString& projectFileName, const QString& lastProjectFolder,
                         const QString& programFolder);
// The name the Save dialog proposes: the project file's name without extension, else the
// project's name (characters a file name cannot hold become "_"), else "Motor Energy
// Project".
QString ProposedProjectFileName(const QString& projectFileName, const QString& projectName);
