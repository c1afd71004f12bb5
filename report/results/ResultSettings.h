// What the result routine needs from outside the calculation core: Program Setup's display
// settings, texts of the wizard and the systems tree. The wizard fills one of these and hands it
// to the presenter (TResultPresenter::SetSettings) whenever one of them changes.
//
// Settings that the project object itself holds are read from it, not from here: the cumulative
// payback option (CumulativePayback), the power unit (Power_Kw_Selected), the CO2 source selection and the
// project's utility incentive.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

// One item of a flow-control choice list: its number (a system's Flow_Control) and its caption.
struct TFlowControlItem {
  std::int32_t Number = 0;
  QString Caption;
};

struct TResultSettings {
  QString CurrencySymbol = QStringLiteral("$");
  bool MetricUnits = false;
  // "Automatic power unit selection kW / MW" (L4): large energy and power values in MWh / MW.
  bool AutoPowerUnit = false;
  // Captions of Program Setup's two power-unit choices.
  QString PowerWordHp = QStringLiteral("HP");
  QString PowerWordKw = QStringLiteral("kW");
  // Weight word with English units and with metric units, and the ton word.
  QString WeightWordEnglish = QStringLiteral("lbs");
  QString WeightWordMetric = QStringLiteral("kg");
  QString TonWord = QStringLiteral("Ton(s)");
  // Pressure unit of the minimum head with English and with metric units.
  QString PressureWordEnglish = QStringLiteral("ft wg");
  QString PressureWordMetric = QStringLiteral("kPa");
  // Names of the CO2 sources 0..3 and the user's description of source 3 (may be empty).
  std::array<QString, 4> Co2SourceNames{QStringLiteral("Coal"), QStringLiteral("Natural Gas"),
                                        QStringLiteral("Oil"), QStringLiteral("User Defined")};
  QString Co2UserDescription;
  // Text of the Step 1 project name field (title of the project payback chart).
  QString ProjectName;
  // Flow-control choice lists of the fan (application type 0) and the pump (type 1).
  QList<TFlowControlItem> FanFlowControls{{4, QStringLiteral("Old Motor")}};
  QList<TFlowControlItem> PumpFlowControls;
  // Caption of the wizard's flow-control label, shown in slot 35 when a flow control is named.
  QString FlowControlCaption = QStringLiteral("Flow Control:");
  // Volts of each entry of the editor's voltage list (a system's Voltage is an index into it).
  QList<double> Voltages;
  // The systems tree's title of a system (GetSystemTitle); when empty, "System " + index.
  std::function<QString(std::int32_t SystemIndex)> SystemTitle;
  // Called first in every result pass while the debug log is switched on: writes the system's
  // and the project's dumps. Empty when the log is off.
  std::function<void(std::int32_t SystemIndex)> DebugDump;

  const QString& WeightWord() const { return MetricUnits ? WeightWordMetric : WeightWordEnglish; }
  const QString& PressureWord() const { return MetricUnits ? PressureWordMetric : PressureWordEnglish; }
  // The ton threshold: 2000 pounds, or 1000 kilograms with metric units.
  double TonThreshold() const { return MetricUnits ? 1000.0 : 2000.0; }
};
