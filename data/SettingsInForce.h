#pragma once
// The settings in force: what Program Setup puts into force from the stored settings or
// from the project file, and what the wizard, the results and the report show with.

#include <QString>

#include <cstdint>

struct TSettingsInForce {
  std::int32_t CurrencyMode = 1;  // 0 euro, 1 dollar, 2 pound sterling, 3 user-defined
  QString CurrencySymbol = QStringLiteral("$");
  QString CurrencyMinorUnit = QStringLiteral("Cents");
  QString CustomCurrency;  // typed at most 3 characters
  bool MetricUnits = false;
  QString CfpTitle = QStringLiteral("<None>");        // typed at most 12 characters
  QString Custom1Title = QStringLiteral("Custom 1");  // typed at most 25 characters
  QString Custom2Title = QStringLiteral("Custom 2");
  bool Custom1Selected = false;
  bool Custom2Selected = false;
  bool DamperSelected = false;
  bool InletVaneSelected = false;
  bool ValveSelected = false;
  bool WelcomeMessage = false;
  bool IntroScreenShown = false;
  bool AutoPowerUnit = false;
  QString LogoFileName;
};
