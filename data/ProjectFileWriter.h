#pragma once
// Writes a project document as a project file (Windows-1252, CR LF): the project-wide
// sections, then one block per system.

#include <QByteArray>
#include <QString>

class TProjectWizardFields;
struct TProjectDocument;

// The file text of a document, its systems in the document's order.
QByteArray ProjectDocumentContent(const TProjectDocument& document);
// The file text for the project in memory (ProjectDocumentInMemory).
QByteArray Project_File_Content(TProjectWizardFields& Fields);
// Writes through a temporary file beside the target that replaces it only when complete
// (see WriteFileSafely), so a failed save leaves the previous file as it was. A failure
// shows "File Error." and returns false with `Error` (when given) set to "<file>: <reason>".
bool Write_Project_File(const QString& FileName, TProjectWizardFields& Fields, QString* Error = nullptr);
