#include "EnglishFormulaDialog.h"

using namespace Qt::StringLiterals;

namespace {

TFormulaDialogTexts EnglishTexts() {
  TFormulaDialogTexts texts = TextsWithSharedUnits();
  texts.Caption = u"Useful Formulas (English Units)"_s;
  texts.PowerPageCaption = u"Power (HP)"_s;
  texts.FanPressureUnits = {u"psf"_s, u"psi"_s, u"in wg"_s};
  texts.PumpPressureUnits = {u"Water Head in feet"_s, u"psi"_s};
  using F = TFormulaField;
  auto unit = [&texts](F field, const QString& text) { texts.FieldUnits[Index(field)] = text; };
  unit(F::F1, u"CFM"_s);
  unit(F::GPM, u"GPM (US)"_s);
  for (F field : {F::TRQ1, F::FLT, F::BDT, F::LRT}) unit(field, u"ft-lbs"_s);
  for (F field : {F::TRQ2, F::FORCE1}) unit(field, u"lbs"_s);
  unit(F::VELO, u"ft/min"_s);
  unit(F::HP1, u"HP"_s);
  unit(F::RAD, u"ft"_s);
  return texts;
}

}  // namespace

TFm::TFm(TFormulaMemory& Memory, QWidget* parent) : TFormulaDialog(EnglishTexts(), Memory, parent) {
  setObjectName(u"Fm"_s);
}

TFormulaResult TFm::FanPower(double Flow, double Pressure, int PressureUnit, double Efficiency) const {
  return FanHorsepower(Flow, Pressure, static_cast<TFanPressureUnit>(PressureUnit), Efficiency);
}

TFormulaResult TFm::PumpPower(double Flow, double Pressure, int PressureUnit, double SpecificGravity,
                              double Efficiency) const {
  return PumpHorsepower(Flow, Pressure, static_cast<TPumpPressureUnit>(PressureUnit), SpecificGravity, Efficiency);
}

TFormulaResult TFm::RotatingPower(double Torque, double Rpm) const { return RotatingHorsepower(Torque, Rpm); }

TFormulaResult TFm::LinearPower(double Force, double Velocity) const { return LinearHorsepower(Force, Velocity); }

TFormulaResult TFm::TorqueOfPower(double Power, double Rpm) const { return TorqueFromPower(Power, Rpm); }

TFormulaResult TFm::TorqueOfForce(double Force, double Radius) const { return TorqueFromForce(Force, Radius); }

QString TFm::PowerUnit() const { return u"HP"_s; }

QString TFm::TorqueUnit() const { return u"ft-lbs"_s; }
