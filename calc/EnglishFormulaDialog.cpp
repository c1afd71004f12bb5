#include "calc/EnglishFormulaDialog.h"

#include "widgets/WindowPlacement.h"

using namespace Qt::StringLiterals;

namespace {

using F = TFormulaField;

TFormulaDialogTexts EnglishTexts() {
  TFormulaDialogTexts texts = TextsWithSharedUnits();
  texts.Caption = u"Useful Formulas (English Units)"_s;
  texts.PowerPageCaption = u"Power (HP)"_s;
  texts.FanPressureUnits = {u"psf"_s, u"psi"_s, u"in wg"_s};
  texts.PumpPressureUnits = {u"Water Head in feet"_s, u"psi"_s};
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

TFormulaUnitSystem EnglishUnits() {
  TFormulaUnitSystem units;
  units.FanPower = [](double flow, double pressure, int unit, double efficiency) {
    return FanHorsepower(flow, pressure, static_cast<TFanPressureUnit>(unit), efficiency);
  };
  units.PumpPower = [](double flow, double pressure, int unit, double gravity, double efficiency) {
    return PumpHorsepower(flow, pressure, static_cast<TPumpPressureUnit>(unit), gravity, efficiency);
  };
  units.RotatingPower = RotatingHorsepower;
  units.LinearPower = LinearHorsepower;
  units.TorqueOfPower = TorqueFromPower;
  units.TorqueOfForce = TorqueFromForce;
  units.PowerUnit = u"HP"_s;
  units.TorqueUnit = u"ft-lbs"_s;
  return units;
}

}  // namespace

TEnglishFormulaDialog::TEnglishFormulaDialog(TFormulaMemory& Memory, QWidget* parent)
    : TFormulaDialog(EnglishTexts(), EnglishUnits(), Memory, parent) {
  setObjectName(u"Fm"_s);
  KeepWindowPlace(*this, u"EnglishFormulas"_s, QSize());
}
