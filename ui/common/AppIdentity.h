#pragma once
// The program's fixed names: title, version, settings key, help file, project files.

#include <QString>

inline QString AppTitle() {
  return QStringLiteral("Corvane Wattlore");
}
inline QString ProgramVersion() {
  return QStringLiteral("2.1.0.2");
}
// The settings key of every form, below HKEY_CURRENT_USER (an INI file elsewhere).
inline QString SettingsPath() {
  return QStringLiteral("SOFTWARE\\CORVANE\\KTRV32M_US\\SETUP");
}
inline QString HelpFileName() {
  return QStringLiteral("KTRV32M_US");
}
inline QString ProjectExtension() {
  return QStringLiteral("KTRVProj");
}

// The maker's web address: stored setting PROGRAM/WEBADDRESS, with this default.
inline QString WebAddressSection() {
  return QStringLiteral("PROGRAM");
}
inline QString WebAddressValue() {
  return QStringLiteral("WEBADDRESS");
}
inline QString DefaultWebAddress() {
  return QStringLiteral("https://www.corvane.example/wattlore");
}
