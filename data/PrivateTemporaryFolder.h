#pragma once
// The program's private temporary folder: chart pictures, the e-mail attachment and the
// developer dump go there rather than straight into a temporary folder that other users
// share, where a file of a predictable name could be planted or read by someone else.

#include <QString>

// On Unix: "<temp>/wattlore-<uid>", created with owner-only rights; when that name is
// taken by something that is not a folder owned by this user with owner-only rights, a
// new uniquely named private folder, made once per run and removed when the program ends.
// Elsewhere the user's own temporary folder. Never
// ends with a path delimiter.
QString PrivateTemporaryFolder();
// The same below another base folder (for tests).
QString PrivateTemporaryFolderIn(const QString& base);
