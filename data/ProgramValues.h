#pragma once
// What the program finds at start-up and keeps for its whole run: the separators of the
// system locale, its folders, the project file named on the command line and the recent
// projects of the File menu.

#include <QChar>
#include <QString>

#include <array>

struct TProgramValues {
  QChar ListDecimalSeparator = u'.';
  QChar ListThousandSeparator = u',';
  QString ProgramFolder;
  QString TempFolder;
  QString StartupFileName;
  std::array<QString, 4> FileHistory;  // entry 1 (the newest) at index 0
};
