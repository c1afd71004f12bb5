#pragma once
// Opens an address with the desktop's handler: a web address in the browser, a
// "mailto:" address in the mail program, a file with its program. The calculator
// address "calc.exe" starts the desktop's calculator. Failures are not reported.

#include <QString>
#include <QStringList>

#include <functional>

// The address that starts the desktop's calculator.
inline constexpr char16_t kCalculatorAddress[] = u"calc.exe";

// Opens `address`; returns whether a handler was started.
bool OpenAddress(const QString& address);

// Starts the desktop's calculator; when none can be started, says so through the dialog
// seam (naming the programs looked for) and returns false.
bool StartCalculator();

// The calculator programs looked for, in order, and the first one on the PATH (empty
// when there is none).
QStringList CalculatorPrograms();
QString FindCalculatorProgram();

// Replaces what OpenAddress does (tests record the addresses instead of launching);
// returns the launcher it replaces. An empty function restores the desktop's handler.
using TAddressLauncher = std::function<bool(const QString&)>;
TAddressLauncher InstallAddressLauncher(TAddressLauncher launcher);
