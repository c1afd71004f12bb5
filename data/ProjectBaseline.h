#pragma once
// What the project lifecycle knows about the project in memory beyond its globals: the
// file text it had when it was last started, opened or saved (the project is modified
// exactly when its file text now differs from it), and forgetting a closed project.

#include <QByteArray>

void RememberProjectBaseline(const QByteArray& fileText);
// True when `fileText` differs from the remembered text (the file's date line aside).
bool DiffersFromProjectBaseline(const QByteArray& fileText);

// Forgets the closed project's data: its systems (back to their defaults), their count,
// the customer record, the selected system and the system order.
void ForgetProjectData();
