#pragma once
// The columns of a plant's motor list as the systems import reads them and the systems export
// writes them: one column per input of a system and, for the export, the main results. Each
// column has the header the export writes and the other headers the import accepts for it.
// Headers match without regard to letter case, blanks and underscores, and a unit in
// parentheses at the end ("Old Efficiency (%)") may be left out or differ.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

enum class TSystemColumn {
  Name,
  Description,
  MotorPower,
  PowerUnit,
  PowerHp,  // import only: the motor power in HP
  PowerKw,  // import only: the motor power in kW
  OldEfficiency,
  TimesRewound,
  LossPerRewind,
  NewEfficiency,
  NewMotorCost,
  InstallationCost,
  RewindCost,
  IdenticalSystems,
  HoursBasis,
  HoursPerDay,
  DaysPerWeek,
  WeeksPerYear,
  HoursPerYear,
  ElectricityRate,
  Rebate,
  RebatePer,
  RebateInterval,
  LoadPercent,
  OldEfficiencyBasis,
  OldEfficiencyAt25,
  OldEfficiencyAt50,
  OldEfficiencyAt75,
  OldEfficiencyAt100,
  NewEfficiencyBasis,
  NewEfficiencyAt25,
  NewEfficiencyAt50,
  NewEfficiencyAt75,
  NewEfficiencyAt100,
  ConstantLossShare,
  // Results: written by the export, recognised and skipped by the import.
  OldEnergy,
  NewEnergy,
  EnergySaved,
  DemandSavings,
  CostSavings,
  OldCo2,
  Co2Saved,
  SimplePayback,  // the years without the five-year limit; empty when never paid back
  PaybackLabel,   // the payback as the result screens show it ("> 5 Years")
};

struct TSystemColumnInfo {
  TSystemColumn Column;
  QString Header;        // as the export writes it, without the unit
  QStringList Aliases;   // further headers the import accepts
  bool Exported = true;  // false for the import-only columns
  bool Result = false;
};

// Every column in the export's order.
const std::vector<TSystemColumnInfo>& SystemColumns();
const TSystemColumnInfo& SystemColumnInfo(TSystemColumn column);
// The column a header names, if any.
std::optional<TSystemColumn> SystemColumnForHeader(const QString& header);

// The texts of the choice columns, as the export writes them.
QString PowerUnitText(bool kw);
QString HoursBasisText(bool perYear);
QString RebatePerText(int per, bool powerInKw);
QString RebateIntervalText(bool oneTime);
QString EfficiencyBasisText(int basis);
