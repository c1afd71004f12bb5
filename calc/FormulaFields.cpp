#include "calc/FormulaFields.h"

namespace {

using C = TFormulaCalculator;

constexpr int kLength = 6;  // most fields
constexpr int kFrequencyLength = 4;
constexpr int kPolesLength = 2;
constexpr int kFactorLength = 4;  // power factor and three-phase efficiency

constexpr std::array<TFormulaFieldInfo, kFormulaFieldCount> kFields{{
    {u"F1", u"Flow:", C::Fan, kLength, 2},
    {u"FANPRESS", u"Pressure:", C::Fan, kLength, 2},
    {u"FANEFF1", u"Fan Efficiency:", C::Fan, kLength, 2},
    {u"GPM", u"Flow:", C::Pump, kLength, 2},
    {u"PUMPPRES", u"Pressure:", C::Pump, kLength, 2},
    {u"GRAVITY1", u"Specific Gravity:", C::Pump, kLength, 2},
    {u"PUMPEFF1", u"Pump Efficiency:", C::Pump, kLength, 2},
    {u"TRQ1", u"Torque:", C::Rotating, kLength, 2},
    {u"SPEED1", u"Speed:", C::Rotating, kLength, 2},
    {u"TRQ2", u"Force:", C::Linear, kLength, 2},
    {u"VELO", u"Velocity:", C::Linear, kLength, 2},
    {u"HP1", u"Power:", C::TorqueFromPower, kLength, 2},
    {u"SPEED2", u"Speed:", C::TorqueFromPower, kLength, 2},
    {u"FORCE1", u"Force:", C::TorqueFromForce, kLength, 2},
    {u"RAD", u"Radius:", C::TorqueFromForce, kLength, 2},
    {u"FLT", u"Full Load Torque:", C::AverageTorque, kLength, 2},
    {u"BDT", u"Breakdown Torque:", C::AverageTorque, kLength, 2},
    {u"LRT", u"Locked Rotor Torque:", C::AverageTorque, kLength, 2},
    {u"FREQ", u"Frequency:", C::SynchronousSpeed, kFrequencyLength, 2},
    {u"POLES", u"Number of Poles:", C::SynchronousSpeed, kPolesLength, 0},
    {u"SYNCSPEED", u"Synchronous Speed:", C::Slip, kLength, 2},
    {u"FULLSPEED", u"Full Load Speed:", C::Slip, kLength, 2},
    {u"VOLTS", u"Voltage:", C::Resistance, kLength, 2},
    {u"AMPS", u"Current:", C::Resistance, kLength, 2},
    {u"VOLTS2", u"Voltage:", C::Current, kLength, 2},
    {u"RES1", u"Resistance:", C::Current, kLength, 2},
    {u"AMPS2", u"Current:", C::Voltage, kLength, 2},
    {u"RES2", u"Resistance:", C::Voltage, kLength, 2},
    {u"VOLT5", u"Voltage:", C::ThreePhase, kLength, 2},
    {u"CURR5", u"Current:", C::ThreePhase, kLength, 2},
    {u"HP5", u"Power:", C::ThreePhase, kLength, 2},
    {u"PF5", u"Power Factor:", C::ThreePhase, kFactorLength, 2},
    {u"EFF5", u"Efficiency:", C::ThreePhase, kFactorLength, 2},
}};

constexpr std::array<TFormulaCalculatorInfo, kFormulaCalculatorCount> kCalculators{{
    {u"FANHP", u"Fan and Blower Motor Applications", 0},
    {u"PUMPHP", u"Pump Motor Applications", 0},
    {u"ROTHP", u"Rotating objects", 0},
    {u"LINEARHP", u"Objects in Linear Motion", 0},
    {u"TRQ1CALC", u"Torque Calculation", 1},
    {u"TRQCALC2", u"Torque Calculation", 1},
    {u"TRQCALC3", u"Average Acceleration Torque", 1},
    {u"SPD", u"Synchronous Speed", 2},
    {u"SLIP", u"Motor Slip", 2},
    {u"O1", u"Calculate Resistance", 3},
    {u"O2", u"Calculate Current (Amps)", 3},
    {u"O3", u"Calculate Voltage (V)", 3},
    {u"ACC", u"Three Phase AC Calculations", 4},
}};

constexpr std::array<TFormulaCalculator, kFormulaCalculatorCount> kShowOrder{
    C::Fan,
    C::Pump,
    C::Linear,
    C::Rotating,
    C::TorqueFromPower,
    C::TorqueFromForce,
    C::AverageTorque,
    C::SynchronousSpeed,
    C::Slip,
    C::Resistance,
    C::Current,
    C::Voltage,
    C::ThreePhase,
};

TFormulaMemory WithValues(const TFormulaValues& values) {
  TFormulaMemory memory;
  memory.Values = values;
  return memory;
}

}  // namespace

const TFormulaFieldInfo& FormulaFieldInfo(TFormulaField Field) {
  return kFields[Index(Field)];
}

const TFormulaCalculatorInfo& FormulaCalculatorInfo(TFormulaCalculator Calculator) {
  return kCalculators[Index(Calculator)];
}

const std::array<TFormulaCalculator, kFormulaCalculatorCount>& FormulaShowOrder() {
  return kShowOrder;
}

bool IsFractionField(TFormulaField Field) {
  return Field == TFormulaField::FANEFF1 || Field == TFormulaField::PUMPEFF1 || Field == TFormulaField::PF5 ||
         Field == TFormulaField::EFF5;
}

TFormulaMemory EnglishFormulaDefaults() {
  return WithValues({
      1000, 50,   0.95,              // fan
      1000, 10,   1,    0.95,        // pump
      10,   1750,                    // rotating objects
      100,  1000,                    // linear motion
      100,  1750,                    // torque from power
      100,  10,                      // torque from force
      100,  50,   10,                // average acceleration torque
      60,   4,                       // synchronous speed
      1800, 1750,                    // slip
      24,   10,                      // resistance
      24,   2.4,                     // current
      10,   2.4,                     // voltage
      460,  150,  100,  0.8,  0.85,  // three-phase AC
  });
}

TFormulaMemory MetricFormulaDefaults() {
  return WithValues({
      1000, 50, 0.95, 1000, 10,   1,  0.95, 10, 1500, 100, 1000, 100, 1500, 100, 10,  100,  50,
      10,   50, 4,    1500, 1458, 24, 10,   24, 2.4,  10,  2.4,  400, 150,  90,  0.8, 0.85,
  });
}
