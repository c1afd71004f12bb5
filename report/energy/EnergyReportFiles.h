#pragma once
// Work files of the energy report: the e-mail attachment in the program's private
// temporary folder (owner-only rights). Chart pictures are kept in memory, not in files.

#include <QString>

// The private temporary folder without a trailing separator (the project session's TempFolder,
// see PrivateTemporaryFolder()); "" when none could be made.
QString ReportTempFolder();

// A new folder of its own for one e-mail's attachment, below ReportTempFolder(), with
// owner-only rights; "" when none could be made. Two copies of the program that mail a
// report at the same moment each write their own file, and the mail program reads the file
// it was handed whenever it gets to it: the folder stays when the program ends. Folders of
// earlier e-mails that are older than a day are removed here.
QString NewAttachmentFolder();
