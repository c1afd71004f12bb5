#pragma once
// "Useful Formulas (English Units)".

#include "calc/FormulaDialog.h"

class TEnglishFormulaDialog final : public TFormulaDialog {
  Q_OBJECT

 public:
  // `Memory` keeps the values between showings and must outlive the dialog.
  explicit TEnglishFormulaDialog(TFormulaMemory& Memory, QWidget* parent = nullptr);
};
