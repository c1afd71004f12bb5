#pragma once
// Start-up of the project data.

// The separators of the system locale, the folders, the energy model (project object,
// scratch systems, initial settings), the project session back to its start, the slots
// with their defaults (bound to Program Setup's settings, not yet to the wizard) and the
// "File Error." route to the data message sink. Returns false when the model could not
// be created. Safe to call again (tests): everything starts afresh.
bool InitializeProjectData();
