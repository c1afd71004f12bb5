// The result routine for the project in memory without a form: the texts that the wizard's
// result labels show for a system, written by the same presenter the wizard uses, with the
// settings that the project and the program put in force. The command line prints them.
#pragma once

#include "report/results/ResultPresenter.h"
#include "report/results/ResultSettings.h"
#include "report/results/ResultTexts.h"

#include "data/SystemsTable.h"

// The display settings of the project in memory: the settings in force, the customer
// record's project name, the lists of this edition and the systems' titles.
TResultSettings ProjectResultSettings();

// The project's systems in the order of the systems tree (by number when it lists none), with
// their results and payback words.
TSystemsTable ProjectSystemsTable();

class TProjectResultRun {
 public:
  TProjectResultRun();

  // Runs the result routine for every system, and then for the current one, as opening a
  // project shows them.
  void ShowOpenedProject();
  // Runs the result routine for system 1..SystemCount; the texts it leaves.
  const TResultTexts& Show(int systemIndex);
  // The presenter that writes the texts (and fills the charts once it has graph panels).
  TResultPresenter& Presenter() { return m_presenter; }

 private:
  TResultPresenter m_presenter;
};
