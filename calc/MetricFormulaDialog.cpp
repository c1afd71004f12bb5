#include "calc/MetricFormulaDialog.h"

#include "widgets/WindowPlacement.h"

using namespace Qt::StringLiterals;

namespace {

using F = TFormulaField;

TFormulaDialogTexts MetricTexts() {
  TFormulaDialogTexts texts = TextsWithSharedUnits();
  texts.Caption = u"Useful Formulas (Metric Units)"_s;
  texts.PowerPageCaption = u"Power (kW)"_s;
  texts.FanPressureUnits = {u"cm wg"_s, u"Pa"_s, u"kPa"_s, u"mBar"_s};
  texts.PumpPressureUnits = texts.FanPressureUnits;
  auto unit = [&texts](F field, const QString& text) { texts.FieldUnits[Index(field)] = text; };
  for (F field : {F::F1, F::GPM}) unit(field, u"m³/min"_s);
  for (F field : {F::TRQ1, F::FLT, F::BDT, F::LRT}) unit(field, u"Nm"_s);
  for (F field : {F::TRQ2, F::FORCE1}) unit(field, u"N"_s);
  unit(F::VELO, u"m/min"_s);
  unit(F::HP1, u"kW"_s);
  unit(F::RAD, u"m"_s);
  return texts;
}

TMetricPressureUnit PressureUnitOf(int index) {
  return static_cast<TMetricPressureUnit>(index);
}

TFormulaUnitSystem MetricUnits(double kilowattsPerHorsepower) {
  TFormulaUnitSystem units;
  units.FanPower = [kilowattsPerHorsepower](double flow, double pressure, int unit, double efficiency) {
    return MetricFanKilowatts(flow, pressure, PressureUnitOf(unit), efficiency, kilowattsPerHorsepower);
  };
  units.PumpPower = [kilowattsPerHorsepower](double flow, double pressure, int unit, double gravity,
                                             double efficiency) {
    return MetricPumpKilowatts(flow, pressure, PressureUnitOf(unit), gravity, efficiency,
                               kilowattsPerHorsepower);
  };
  units.RotatingPower = [kilowattsPerHorsepower](double torque, double rpm) {
    return MetricRotatingKilowatts(torque, rpm, kilowattsPerHorsepower);
  };
  units.LinearPower = [kilowattsPerHorsepower](double force, double velocity) {
    return MetricLinearKilowatts(force, velocity, kilowattsPerHorsepower);
  };
  units.TorqueOfPower = MetricTorqueFromPower;
  units.TorqueOfForce = MetricTorqueFromForce;
  units.PowerUnit = u"kW"_s;
  units.TorqueUnit = u"Nm"_s;
  return units;
}

}  // namespace

TMetricFormulaDialog::TMetricFormulaDialog(TFormulaMemory& Memory, QWidget* parent,
                                           double KilowattsPerHorsepower)
    : TFormulaDialog(MetricTexts(), MetricUnits(KilowattsPerHorsepower), Memory, parent) {
  setObjectName(u"Fm2"_s);
  KeepWindowPlace(*this, u"MetricFormulas"_s, QSize());
}
