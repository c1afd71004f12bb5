#pragma once
// Key filters for edit fields. A maximum length limits typing only, so a longer text
// that comes from a file or the settings store is shown whole and never cut.

#include <QChar>

#include <functional>

class QWidget;

// Typed characters beyond `maxLength` are discarded (QLineEdit and QPlainTextEdit).
void InstallTypingLimit(QWidget* edit, int maxLength);
// Typed printable characters for which `accept` answers false are discarded; control
// keys (Backspace, Delete, arrows) always pass.
void InstallKeyFilter(QWidget* edit, std::function<bool(QChar)> accept);
