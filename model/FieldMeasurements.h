// What an engineer measured on a running motor (a clamp meter and a voltmeter, a power meter, a
// tachometer) and the nameplate values the load methods need beside it. Every value is optional:
// what was entered decides which load methods can run.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

inline constexpr int LinePhaseCount = 3;
using TPhaseReadings = std::array<std::optional<double>, LinePhaseCount>;

struct TFieldMeasurements {
  TPhaseReadings LineVoltages;             // V, line to line: L1-L2, L2-L3, L3-L1
  TPhaseReadings LineCurrents;             // A, lines L1, L2, L3
  std::optional<double> InputKilowatts;    // the power meter's kW
  std::optional<double> PowerFactor;       // fraction, 0..1
  std::optional<double> MeasuredSpeed;     // rpm
  std::optional<double> NameplateVoltage;  // V
  std::optional<double> FullLoadCurrent;   // A
  std::optional<double> FullLoadSpeed;     // rpm
  std::optional<double> LineFrequency;     // Hz
  std::optional<double> Poles;             // a whole, even number
  std::optional<double> SynchronousSpeed;  // rpm; given instead of (or beside) frequency and poles
  std::optional<bool> SupplySideOfDrive;   // the readings were taken ahead of a drive
  std::optional<std::string> Date;         // as entered
  std::optional<std::string> Note;

  bool operator==(const TFieldMeasurements&) const = default;
  bool IsEmpty() const { return *this == TFieldMeasurements{}; }
};

// The rated data of the measured motor that comes with the system, not from the readings.
struct TRatedMotor {
  double RatedKilowatts = 0;
  double FullLoadEfficiency = 0;        // fraction
  double ConstantLossShare = 0.36;      // of the full-load losses, fraction (part-load model)
  std::optional<double> ServiceFactor;  // 1.15 allows 115 % load; none: 100 %
};

// Each value a load estimate reads, to name it in a message.
enum class TFieldReading : std::int32_t {
  VoltageL1L2,
  VoltageL2L3,
  VoltageL3L1,
  CurrentL1,
  CurrentL2,
  CurrentL3,
  InputKilowatts,
  PowerFactor,
  MeasuredSpeed,
  NameplateVoltage,
  FullLoadCurrent,
  FullLoadSpeed,
  LineFrequency,
  Poles,
  SynchronousSpeed,
  RatedPower,
  FullLoadEfficiency,
  ServiceFactor,
};

// The field's caption as the user reads it: "Voltage L1-L2", "Full-load current", ...
const char* FieldReadingName(TFieldReading Field);
