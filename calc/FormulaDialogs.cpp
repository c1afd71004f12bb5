#include "FormulaDialogs.h"

#include "EnglishFormulaDialog.h"
#include "MetricFormulaDialog.h"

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
  TFm dialog(EnglishMemory(), Parent);
  ExecWithHelp(dialog, OnHelp);
}

void ShowMetricFormulas(QWidget* Parent, const TFormulaHelpHandler& OnHelp, double KilowattsPerHorsepower) {
  TFm2 dialog(MetricMemory(), Parent, KilowattsPerHorsepower);
  ExecWithHelp(dialog, OnHelp);
}
