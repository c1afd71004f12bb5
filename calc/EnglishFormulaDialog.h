#pragma once
// "Useful Formulas (English Units)".

#include "FormulaDialog.h"

class TFm final : public TFormulaDialog {
  Q_OBJECT

public:
  // `Memory` keeps the values between showings and must outlive the dialog.
  explicit TFm(TFormulaMemory& Memory, QWidget* parent = nullptr);
};
