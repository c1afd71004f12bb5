#pragma once
// The single-byte code page of project files (Windows-1252), so files stay exchangeable
// with every platform the program runs on.

#include <QByteArray>
#include <QString>
#include <QStringView>

// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which the code page leaves undefined, become
// the control characters of the same number, as Windows does.
QString FromWindows1252(QByteArrayView bytes);
// Characters without a code in the page become "?".
QByteArray ToWindows1252(QStringView text);
