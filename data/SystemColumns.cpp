#include "data/SystemColumns.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

QString Normalized(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (const QChar c : text)
    if (!c.isSpace() && c != u'_') result.append(c.toLower());
  return result;
}

// The header without a unit in parentheses at its end.
QString WithoutUnit(const QString& normalized) {
  if (!normalized.endsWith(u')')) return normalized;
  const qsizetype open = normalized.lastIndexOf(u'(');
  return open > 0 ? normalized.left(open) : normalized;
}

std::vector<TSystemColumnInfo> BuildColumns() {
  using C = TSystemColumn;
  const auto points = [](const QString& motor, int load) {
    return QStringList{u"%1 Efficiency %2%"_s.arg(motor).arg(load), u"%1 Eff at %2%"_s.arg(motor).arg(load),
                       u"%1 Eff %2%"_s.arg(motor).arg(load)};
  };
  return {
      {C::Name, u"Name"_s, {u"System"_s, u"System Name"_s, u"Motor Name"_s, u"Tag"_s, u"Equipment"_s}},
      {C::Description, u"Description"_s, {u"Department"_s, u"Area"_s, u"Location"_s}},
      {C::MotorPower, u"Motor Power"_s, {u"Power"_s, u"Rated Power"_s, u"Motor Size"_s, u"Size"_s}},
      {C::PowerUnit, u"Power Unit"_s, {u"Unit"_s, u"Units"_s}},
      {C::PowerHp, u"HP"_s, {u"Horsepower"_s, u"Motor HP"_s, u"Motor Power (HP)"_s, u"Power (HP)"_s}, false},
      {C::PowerKw, u"kW"_s, {u"Motor kW"_s, u"Motor Power (kW)"_s, u"Power (kW)"_s}, false},
      {C::OldEfficiency,
       u"Old Efficiency"_s,
       {u"Old Motor Efficiency"_s, u"Old Eff"_s, u"Existing Efficiency"_s, u"Present Efficiency"_s}},
      {C::TimesRewound, u"Times Rewound"_s, {u"Rewinds"_s, u"Number of Rewinds"_s, u"Rewound"_s}},
      {C::LossPerRewind, u"Loss per Rewind"_s, {u"Efficiency Loss per Rewind"_s, u"Rewind Loss"_s}},
      {C::NewEfficiency,
       u"New Efficiency"_s,
       {u"New Motor Efficiency"_s, u"New Eff"_s, u"Premium Efficiency"_s}},
      {C::NewMotorCost, u"New Motor Cost"_s, {u"New Motor Price"_s, u"Motor Cost"_s, u"Price"_s}},
      {C::InstallationCost, u"Installation Cost"_s, {u"Install Cost"_s, u"Installation"_s}},
      {C::RewindCost, u"Rewind Cost"_s, {u"Repair Cost"_s}},
      {C::IdenticalSystems,
       u"Identical Systems"_s,
       {u"Number of Systems"_s, u"Number of Identical Systems"_s, u"Quantity"_s, u"Qty"_s, u"Count"_s}},
      {C::HoursBasis, u"Hours Basis"_s, {u"Hours Mode"_s}},
      {C::HoursPerDay, u"Hours per Day"_s, {u"Hours/Day"_s, u"Hrs/Day"_s}},
      {C::DaysPerWeek, u"Days per Week"_s, {u"Days/Week"_s}},
      {C::WeeksPerYear, u"Weeks per Year"_s, {u"Weeks/Year"_s}},
      {C::HoursPerYear,
       u"Hours per Year"_s,
       {u"Hours/Year"_s, u"Hrs/Yr"_s, u"Operating Hours"_s, u"Annual Hours"_s, u"Run Hours"_s}},
      {C::ElectricityRate,
       u"Electricity Rate"_s,
       {u"Energy Rate"_s, u"Rate"_s, u"Cost per kWh"_s, u"kWh Rate"_s, u"Utility Rate"_s}},
      {C::Rebate, u"Rebate"_s, {u"Rebate Amount"_s, u"Incentive"_s, u"Utility Incentive"_s}},
      {C::RebatePer, u"Rebate Per"_s, {u"Rebate Unit"_s, u"Rebate Basis"_s}},
      {C::RebateInterval, u"Rebate Interval"_s, {u"Rebate Paid"_s, u"Rebate Frequency"_s}},
      {C::LoadPercent, u"Load"_s, {u"Load Percent"_s, u"Motor Load"_s, u"Load at 100% Flow"_s}},
      {C::OldEfficiencyBasis, u"Old Efficiency Basis"_s, {u"Old Basis"_s}},
      {C::OldEfficiencyAt25, u"Old Efficiency at 25% Load"_s, points(u"Old"_s, 25)},
      {C::OldEfficiencyAt50, u"Old Efficiency at 50% Load"_s, points(u"Old"_s, 50)},
      {C::OldEfficiencyAt75, u"Old Efficiency at 75% Load"_s, points(u"Old"_s, 75)},
      {C::OldEfficiencyAt100, u"Old Efficiency at 100% Load"_s, points(u"Old"_s, 100)},
      {C::NewEfficiencyBasis, u"New Efficiency Basis"_s, {u"New Basis"_s}},
      {C::NewEfficiencyAt25, u"New Efficiency at 25% Load"_s, points(u"New"_s, 25)},
      {C::NewEfficiencyAt50, u"New Efficiency at 50% Load"_s, points(u"New"_s, 50)},
      {C::NewEfficiencyAt75, u"New Efficiency at 75% Load"_s, points(u"New"_s, 75)},
      {C::NewEfficiencyAt100, u"New Efficiency at 100% Load"_s, points(u"New"_s, 100)},
      {C::ConstantLossShare, u"Constant Loss Share"_s, {u"Loss Share"_s}},
      {C::OldEnergy, u"Old Motor Energy"_s, {}, true, true},
      {C::NewEnergy, u"New Motor Energy"_s, {}, true, true},
      {C::EnergySaved, u"Energy Saved"_s, {}, true, true},
      {C::DemandSavings, u"Demand Savings"_s, {}, true, true},
      {C::CostSavings, u"Cost Savings"_s, {}, true, true},
      {C::OldCo2, u"Old Motor CO2"_s, {}, true, true},
      {C::Co2Saved, u"CO2 Saved"_s, {}, true, true},
      {C::SimplePayback, u"Simple Payback"_s, {}, true, true},
      {C::PaybackLabel, u"Payback Label"_s, {}, true, true},
  };
}

const QHash<QString, TSystemColumn>& HeaderIndex() {
  static const QHash<QString, TSystemColumn> index = [] {
    QHash<QString, TSystemColumn> headers;
    for (const TSystemColumnInfo& info : SystemColumns()) {
      headers.insert(Normalized(info.Header), info.Column);
      for (const QString& alias : info.Aliases) headers.insert(Normalized(alias), info.Column);
    }
    return headers;
  }();
  return index;
}

}  // namespace

const std::vector<TSystemColumnInfo>& SystemColumns() {
  static const std::vector<TSystemColumnInfo> columns = BuildColumns();
  return columns;
}

const TSystemColumnInfo& SystemColumnInfo(TSystemColumn column) {
  for (const TSystemColumnInfo& info : SystemColumns())
    if (info.Column == column) return info;
  return SystemColumns().front();
}

std::optional<TSystemColumn> SystemColumnForHeader(const QString& header) {
  const QString normalized = Normalized(header);
  for (const QString& key : {normalized, WithoutUnit(normalized)}) {
    const auto found = HeaderIndex().constFind(key);
    if (found != HeaderIndex().constEnd()) return *found;
  }
  return std::nullopt;
}

QString PowerUnitText(bool kw) {
  return kw ? u"kW"_s : u"HP"_s;
}
QString HoursBasisText(bool perYear) {
  return perYear ? u"per year"_s : u"per day"_s;
}
QString RebatePerText(int per, bool powerInKw) {
  return per == 1 ? u"system"_s : PowerUnitText(powerInKw);
}
QString RebateIntervalText(bool oneTime) {
  return oneTime ? u"one-time"_s : u"yearly"_s;
}
QString EfficiencyBasisText(int basis) {
  switch (basis) {
    case 1:
      return u"part-load model"_s;
    case 2:
      return u"measured points"_s;
    default:
      return u"nameplate"_s;
  }
}
