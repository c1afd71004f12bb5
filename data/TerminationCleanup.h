#pragma once
// Folders of this process that must not outlive it even when it is ended by a signal
// (SIGTERM, SIGINT, SIGHUP), for example the chart pictures of a report that is being
// written. On such a signal the files directly inside each registered folder are deleted
// and the folder removed, the most recently registered first; then the signal takes its
// usual course. The handler does only async-signal-safe work on paths stored when the
// folder was registered. A signal the process ignores stays ignored. Unix only; elsewhere
// these do nothing.

#include <QString>

// Registers `folder` (an absolute path) for removal on a termination signal.
void RemoveFolderOnTermination(const QString& folder);
// Takes a folder back out (it was removed normally or is no longer this process's).
void KeepFolderOnTermination(const QString& folder);
