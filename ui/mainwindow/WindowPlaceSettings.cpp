#include "ui/mainwindow/WindowPlaceSettings.h"

using namespace Qt::StringLiterals;

QString TSettingsWindowPlaceStore::Section() {
  return u"WINDOWS"_s;
}

QString TSettingsWindowPlaceStore::ReadPlace(const QString& name) {
  return m_store.ReadString(Section(), name, QString());
}

void TSettingsWindowPlaceStore::WritePlace(const QString& name, const QString& text) {
  m_store.WriteString(Section(), name, text);
}
