#pragma once
// The key filters and validators of the wizard's edit fields. A maximum length limits
// typing only; text set by the program (a loaded file) is never cut.

class QLineEdit;

// Text fields whose content goes into the project file: "=", "[" and "]" delimit its
// items and sections, so they are swallowed when typed and removed from pasted text.
void InstallProjectTextFilter(QLineEdit* edit, int maxLength);
// Numbers (KeyLock): digits, "-", the list decimal and thousands separators.
void InstallNumericFilter(QLineEdit* edit, int maxLength);
// Digits only (the zip field).
void InstallDigitsFilter(QLineEdit* edit, int maxLength);
// Any key, limited in length.
void InstallLengthFilter(QLineEdit* edit, int maxLength);
// Combo boxes of the wizard swallow Backspace (ComboLock).
void InstallComboLock(class QComboBox* combo);
