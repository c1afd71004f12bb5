#pragma once
// Window places kept in the settings store, one value per window in section "WINDOWS"
// (value name: the window's name, text: "left,top,width,height[,maximized]").

#include "SettingsStore.h"
#include "WindowPlacement.h"

class TSettingsWindowPlaceStore final : public TWindowPlaceStore {
public:
  explicit TSettingsWindowPlaceStore(TCustomRegistry& store) : m_store(store) {}
  QString ReadPlace(const QString& name) override;
  void WritePlace(const QString& name, const QString& text) override;

  static QString Section();

private:
  TCustomRegistry& m_store;
};
