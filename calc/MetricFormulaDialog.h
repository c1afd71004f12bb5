#pragma once
// "Useful Formulas (Metric Units)": converts its inputs to English units, applies the
// English formula and shows the result in metric units.

#include "calc/FormulaDialog.h"
#include "calc/MetricFormulas.h"

class TMetricFormulaDialog final : public TFormulaDialog {
  Q_OBJECT

 public:
  // `Memory` keeps the values between showings and must outlive the dialog.
  // `KilowattsPerHorsepower` turns horsepower results into kW (the factor in force).
  explicit TMetricFormulaDialog(TFormulaMemory& Memory, QWidget* parent = nullptr,
                                double KilowattsPerHorsepower = kCalcKilowattsPerHorsepower);
};
