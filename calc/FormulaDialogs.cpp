#include "calc/FormulaDialogs.h"

#include "calc/EnglishFormulaDialog.h"
#include "calc/MetricFormulaDialog.h"

namespace {

TFormulaMemory& EnglishMemory() {
  static TFormulaMemory memory = EnglishFormulaDefaults();
  return memory;
}

TFormulaMemory& MetricMemory() {
  static TFormulaMemory memory = MetricFormulaDefaults();
  return memory;
}

void ExecWithHelp(TFormulaDialog& dialog, const TFormulaHelpHandler& onHelp) {
  if (onHelp) QObject::connect(&dialog, &TFormulaDialog::helpRequested, &dialog, onHelp);
  dialog.ExecOnFirstPage();
}

}  // namespace

void ShowEnglishFormulas(QWidget* Parent, const TFormulaHelpHandler& OnHelp) {
  TEnglishFormulaDialog dialog(EnglishMemory(), Parent);
  ExecWithHelp(dialog, OnHelp);
}

void ShowMetricFormulas(QWidget* Parent, const TFormulaHelpHandler& OnHelp, double KilowattsPerHorsepower) {
  TMetricFormulaDialog dialog(MetricMemory(), Parent, KilowattsPerHorsepower);
  ExecWithHelp(dialog, OnHelp);
}
