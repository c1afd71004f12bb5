#pragma once
// Reads a project file into a project document (data/ProjectDocument.h), line by line,
// reporting the first error; the reader itself changes nothing else. Check mode (0) only
// validates; load mode (1) also puts the document into force (ApplyProjectDocument). Also
// reads the two older variants of the format. Any input is safe: a file over the size limit
// is a file error, and no line costs more than time in proportion to its length.

#include "data/IncompleteSystems.h"
#include "data/ProjectDocument.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

inline constexpr int ProjectReadCheck = 0;
inline constexpr int ProjectReadLoad = 1;
// Project files are small (a 250-system project is about 200 KB); anything beyond this
// is not one.
inline constexpr qint64 MaxProjectFileSize = 16 * 1024 * 1024;

// The document of file content; nullopt after an error, which is shown through the dialog
// seam titled `SourceName`. A file that states no power unit has the one in force.
std::optional<TProjectDocument> ReadProjectDocument(QByteArrayView Content, const QString& SourceName = {});
// The same for a file, its name titling the messages; a file that cannot be read shows
// "File Error.".
std::optional<TProjectDocument> ReadProjectDocumentFile(const QString& FileName);

// True when the whole file was read without error and, in load mode, the project was
// rebuilt; check mode leaves the project in memory as it was. Errors are shown through the
// dialog seam, titled with the file's name. `Incomplete`, when given, receives the systems of
// the file that lack an input.
bool Read_Project_File(const QString& FileName, int Mode, QList<TIncompleteSystem>* Incomplete = nullptr);
// The same for file content already in memory; `SourceName` titles the messages.
bool Read_Project_Content(QByteArrayView Content, int Mode, const QString& SourceName = {},
                          QList<TIncompleteSystem>* Incomplete = nullptr);

// Whether a line of the file reads as a section header: blank-trimmed, without regard to
// letter case, one of the section names in square brackets.
bool IsProjectSectionHeader(QStringView line);
// Whether the reader accepts `value` for the system-block item `key` of a current file;
// true for keys it does not know.
bool IsAcceptedProjectItem(QStringView key, QStringView value);
