#pragma once
// Window places kept in the settings store, one value per window in section "WINDOWS"
// (value name: the window's name, text: "left,top,width,height[,maximized]").

#include "data/SettingsStore.h"
#include "widgets/WindowPlacement.h"

class TSettingsWindowPlaceStore final : public TWindowPlaceStore {
 public:
  explicit TSettingsWindowPlaceStore(TSettingsStore& store) : m_store(store) {}
  QString ReadPlace(const QString& name) override;
  void WritePlace(const QString& name, const QString& text) override;

  static QString Section();

 private:
  TSettingsStore& m_store;
};
