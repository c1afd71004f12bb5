#include "calc/CalcNumberText.h"
#include "calc/Formulas.h"
#include "calc/MetricFormulas.h"
#include "tests/calc/LocaleText.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A result as the dialogs show it, or "Error!" when it cannot be computed.
QString Shown(const TFormulaResult& result, const QString& unit) {
  if (!result) return u"Error!"_s;
  return unit.isEmpty() ? FormatCalcNumber(*result, 2) : FormatCalcNumber(*result, 2) + u' ' + unit;
}

struct FormulaCase {
  const char* Name;
  std::function<TFormulaResult()> Formula;
  QString Unit;
  QString English;  // expected text in English form, "Error!" for none
};

}  // namespace

TEST(Formulas, EnglishAndMetricResults) {
  using P = TMetricPressureUnit;
  const FormulaCase cases[] = {
      {"fan psf", [] { return FanHorsepower(1000, 50, TFanPressureUnit::PoundsPerSquareFoot, 0.95); },
       u"HP"_s, u"1.59 HP"_s},
      {"fan in wg", [] { return FanHorsepower(1000, 50, TFanPressureUnit::InchesWaterGauge, 0.95); }, u"HP"_s,
       u"8.28 HP"_s},
      {"fan psi", [] { return FanHorsepower(1000, 1, TFanPressureUnit::PoundsPerSquareInch, 1); }, u"HP"_s,
       u"4.37 HP"_s},
      {"fan zero efficiency",
       [] { return FanHorsepower(1000, 50, TFanPressureUnit::PoundsPerSquareFoot, 0); }, u"HP"_s,
       u"Error!"_s},
      {"pump psi", [] { return PumpHorsepower(1000, 10, TPumpPressureUnit::PoundsPerSquareInch, 1, 0.8); },
       u"HP"_s, u"7.30 HP"_s},
      {"pump feet", [] { return PumpHorsepower(1000, 10, TPumpPressureUnit::FeetOfWater, 1, 0.95); }, u"HP"_s,
       u"2.66 HP"_s},
      {"rotating", [] { return RotatingHorsepower(10, 1750); }, u"HP"_s, u"3.33 HP"_s},
      {"linear", [] { return LinearHorsepower(100, 1000); }, u"HP"_s, u"3.03 HP"_s},
      {"torque of power", [] { return TorqueFromPower(100, 1750); }, u"ft-lbs"_s, u"300.11 ft-lbs"_s},
      {"torque of power at rest", [] { return TorqueFromPower(100, 0); }, u"ft-lbs"_s, u"Error!"_s},
      {"torque of force", [] { return TorqueFromForce(100, 10); }, u"ft-lbs"_s, u"1,000.00 ft-lbs"_s},
      {"average torque", [] { return AverageAccelerationTorque(100, 50, 10); }, u"Nm"_s, u"45.00 Nm"_s},
      {"synchronous 3 poles", [] { return SynchronousSpeed(60, CorrectedPoles(3)); }, u"RPM"_s,
       u"1,800.00 RPM"_s},
      {"synchronous 1 pole", [] { return SynchronousSpeed(50, CorrectedPoles(1)); }, u"RPM"_s,
       u"3,000.00 RPM"_s},
      {"synchronous 99 poles", [] { return SynchronousSpeed(60, CorrectedPoles(99)); }, u"RPM"_s,
       u"73.47 RPM"_s},
      {"slip", [] { return SlipPercent(1800, 1750); }, u"%"_s, u"2.78 %"_s},
      {"slip refused", [] { return SlipPercent(1700, 1750); }, u"%"_s, u"Error!"_s},
      {"slip at rest", [] { return SlipPercent(0, 0); }, u"%"_s, u"Error!"_s},
      {"resistance", [] { return Resistance(24, 10); }, u"Ohm(s)"_s, u"2.40 Ohm(s)"_s},
      {"resistance without current", [] { return Resistance(24, 0); }, u"Ohm(s)"_s, u"Error!"_s},
      {"current", [] { return Current(24, 2.4); }, u"Amp(s)"_s, u"10.00 Amp(s)"_s},
      {"voltage", [] { return Voltage(10, 2.4); }, u"Volt(s)"_s, u"24.00 Volt(s)"_s},
      {"ac amperes", [] { return ThreePhaseAc(TAcSelection::Amperes, 460, 0, 100, 0.8, 0.85); }, u"A"_s,
       u"184.58 A"_s},
      {"ac efficiency",
       [] { return ThreePhaseAc(TAcSelection::Efficiency, 460, 150, 100, 0.8, 0); },
       {},
       u"1.05"_s},
      {"ac power factor",
       [] { return ThreePhaseAc(TAcSelection::PowerFactor, 460, 150, 100, 0, 0.85); },
       {},
       u"0.98"_s},
      {"ac horsepower", [] { return ThreePhaseAc(TAcSelection::HorsePower, 460, 150, 0, 0.8, 0.85); },
       u"HP"_s, u"108.93 HP"_s},
      {"ac kilowatts", [] { return ThreePhaseAc(TAcSelection::Kilowatts, 460, 150, 0, 0.8, 0.85); }, u"kW"_s,
       u"81.27 kW"_s},
      {"ac volt-amperes", [] { return ThreePhaseAc(TAcSelection::VoltAmperes, 460, 150, 0, 0, 0); }, u"kVA"_s,
       u"119.51 kVA"_s},
      {"ac amperes without voltage", [] { return ThreePhaseAc(TAcSelection::Amperes, 0, 0, 100, 0.8, 0.85); },
       u"A"_s, u"Error!"_s},
      // Metric: checked by hand through the conversions to English units.
      {"metric fan kPa", [] { return MetricFanKilowatts(100, 2, P::Kilopascals, 0.8); }, u"kW"_s,
       u"4.16 kW"_s},
      {"metric fan mBar", [] { return MetricFanKilowatts(100, 20, P::Millibars, 0.8); }, u"kW"_s,
       u"4.16 kW"_s},
      {"metric fan in HP", [] { return MetricFanKilowatts(100, 2, P::Kilopascals, 0.8, 1.0); }, u"HP"_s,
       u"5.58 HP"_s},
      {"metric pump cm wg", [] { return MetricPumpKilowatts(6, 1000, P::CentimetersWaterGauge, 1, 0.75); },
       u"kW"_s, u"13.06 kW"_s},
      {"metric pump Pa", [] { return MetricPumpKilowatts(6, 98066.5, P::Pascals, 1, 0.75); }, u"kW"_s,
       u"13.06 kW"_s},
      {"metric rotating", [] { return MetricRotatingKilowatts(100, 1500); }, u"kW"_s, u"15.71 kW"_s},
      {"metric linear", [] { return MetricLinearKilowatts(1000, 60); }, u"kW"_s, u"1.00 kW"_s},
      {"metric torque of power", [] { return MetricTorqueFromPower(10, 1000); }, u"Nm"_s, u"95.49 Nm"_s},
      {"metric torque of force", [] { return MetricTorqueFromForce(100, 2); }, u"Nm"_s, u"200.00 Nm"_s},
      {"metric fan no efficiency", [] { return MetricFanKilowatts(100, 2, P::Kilopascals, 0); }, u"kW"_s,
       u"Error!"_s},
  };
  for (const FormulaCase& c : cases) EXPECT_EQ(Shown(c.Formula(), c.Unit), LocaleText(c.English)) << c.Name;
}

TEST(Formulas, PolesBecomeAnEvenNumberOfAtLeastTwo) {
  const std::pair<double, double> cases[] = {{-3, 2},  {0, 2},   {1, 2},   {1.4, 2}, {2, 2},  {3, 4},
                                             {4.4, 4}, {4.6, 6}, {97, 98}, {98, 98}, {99, 98}};
  for (const auto& [poles, corrected] : cases) EXPECT_EQ(CorrectedPoles(poles), corrected) << poles;
}
