#include "MetricFormulaDialog.h"

using namespace Qt::StringLiterals;

namespace {

TFormulaDialogTexts MetricTexts() {
  TFormulaDialogTexts texts = TextsWithSharedUnits();
  texts.Caption = u"Useful Formulas (Metric Units)"_s;
  texts.PowerPageCaption = u"Power (kW)"_s;
  texts.FanPressureUnits = {u"cm wg"_s, u"Pa"_s, u"kPa"_s, u"mBar"_s};
  texts.PumpPressureUnits = texts.FanPressureUnits;
  using F = TFormulaField;
  auto unit = [&texts](F field, const QString& text) { texts.FieldUnits[Index(field)] = text; };
  for (F field : {F::F1, F::GPM}) unit(field, u"m³/min"_s);
  for (F field : {F::TRQ1, F::FLT, F::BDT, F::LRT}) unit(field, u"Nm"_s);
  for (F field : {F::TRQ2, F::FORCE1}) unit(field, u"N"_s);
  unit(F::VELO, u"m/min"_s);
  unit(F::HP1, u"kW"_s);
  unit(F::RAD, u"m"_s);
  return texts;
}

TMetricPressureUnit PressureUnitOf(int index) { return static_cast<TMetricPressureUnit>(index); }

}  // namespace

TFm2::TFm2(TFormulaMemory& Memory, QWidget* parent, double KilowattsPerHorsepower)
    : TFormulaDialog(MetricTexts(), Memory, parent), m_relKilowattsPerHorsepower(KilowattsPerHorsepower) {
  setObjectName(u"Fm2"_s);
}

TFormulaResult TFm2::FanPower(double Flow, double Pressure, int PressureUnit, double Efficiency) const {
  return MetricFanKilowatts(Flow, Pressure, PressureUnitOf(PressureUnit), Efficiency, m_relKilowattsPerHorsepower);
}

TFormulaResult TFm2::PumpPower(double Flow, double Pressure, int PressureUnit, double SpecificGravity,
                               double Efficiency) const {
  return MetricPumpKilowatts(Flow, Pressure, PressureUnitOf(PressureUnit), SpecificGravity, Efficiency,
                             m_relKilowattsPerHorsepower);
}

TFormulaResult TFm2::RotatingPower(double Torque, double Rpm) const {
  return MetricRotatingKilowatts(Torque, Rpm, m_relKilowattsPerHorsepower);
}

TFormulaResult TFm2::LinearPower(double Force, double Velocity) const {
  return MetricLinearKilowatts(Force, Velocity, m_relKilowattsPerHorsepower);
}

TFormulaResult TFm2::TorqueOfPower(double Power, double Rpm) const { return MetricTorqueFromPower(Power, Rpm); }

TFormulaResult TFm2::TorqueOfForce(double Force, double Radius) const { return MetricTorqueFromForce(Force, Radius); }

QString TFm2::PowerUnit() const { return u"kW"_s; }

QString TFm2::TorqueUnit() const { return u"Nm"_s; }
