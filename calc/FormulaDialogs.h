#pragma once
// What the main window's Tools menu calls: each shows its formula dialog modally on
// the first page. The values entered are remembered until the program ends.

#include <QString>

#include <functional>

class QWidget;

// Receives the help topic the dialog's Help button asks for ("FORMULAS").
using TFormulaHelpHandler = std::function<void(const QString& topic)>;

// Tools > "Formulas (English Units)".
void ShowEnglishFormulas(QWidget* Parent, const TFormulaHelpHandler& OnHelp = {});
// Tools > "Formulas (Metric Units)"; `KilowattsPerHorsepower` is the factor the
// project's HP/kW conversion uses (0.7457 unless the project says otherwise).
void ShowMetricFormulas(QWidget* Parent, const TFormulaHelpHandler& OnHelp = {},
                        double KilowattsPerHorsepower = 0.7457);
