#pragma once
// Builds the five pages of a formula dialog: one group per calculator with its fields,
// their units, its "Calculate" button and its result label, plus the buttons below.

#include "calc/FormulaFields.h"

#include <QString>
#include <QStringList>

#include <array>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The texts that differ between the English and the metric dialog.
struct TFormulaDialogTexts {
  QString Caption;
  QString PowerPageCaption;
  QStringList FanPressureUnits;
  QStringList PumpPressureUnits;
  std::array<QString, kFormulaFieldCount> FieldUnits;  // beside each field; empty for none
};

struct TFormulaWidgets {
  QTabWidget* Pages = nullptr;
  std::array<QLineEdit*, kFormulaFieldCount> Fields{};
  QComboBox* FanPressureUnits = nullptr;   // PRESSURE1
  QComboBox* PumpPressureUnits = nullptr;  // PRESSURE2
  QComboBox* AcSelection = nullptr;        // SELAC
  std::array<QLabel*, kFormulaCalculatorCount> Results{};
  std::array<QPushButton*, kFormulaCalculatorCount> CalculateButtons{};
  QPushButton* Help = nullptr;
  QPushButton* GoBack = nullptr;
  QPushButton* NextPage = nullptr;
  QPushButton* Close = nullptr;
};

// Texts with the units both dialogs show: speeds, frequency and the electrical units.
TFormulaDialogTexts TextsWithSharedUnits();

// The choices of the three-phase selection, in the order of TAcSelection.
QStringList AcSelectionTexts();

TFormulaWidgets BuildFormulaDialog(QDialog& Dialog, const TFormulaDialogTexts& Texts);
