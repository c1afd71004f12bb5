#pragma once
// The program's look in one place: its colours, its icon, and the banner picture that
// the splash window, the About box and the main window show.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

// Makes the icons of the ui library available (it is a static library).
void InitUiResources();

inline QColor BrandGreen() {
  return QColor(0x1d, 0x6b, 0x4f);
}
inline QColor BrandLightGreen() {
  return QColor(0x2f, 0x9a, 0x6f);
}
inline QColor BrandPale() {
  return QColor(0xe8, 0xf1, 0xec);
}

QIcon ProgramIcon();
// An icon of the program's resources by file name ("new_project.svg").
QIcon ResourceIcon(const QString& name);

// The banner: a green gradient with the program icon, the title and a subtitle.
QPixmap BrandBanner(const QSize& size, const QString& subtitle);
