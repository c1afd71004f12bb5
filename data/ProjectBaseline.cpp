/*
 * Keeps one copy of a project's file text, with its date line cut out, for the whole run, and
 * compares later file texts against it to tell whether the project changed; it also clears a
 * closed project's data.
 */
#include "data/ProjectBaseline.h"

#include "data/CustomerInfo.h"
#include "data/ProjectGlobals.h"
#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"

namespace {

QByteArray& Baseline() {
  static QByteArray baseline;
  return baseline;
}

// The file text without its date line, which changes with the day of saving.
QByteArray WithoutDate(const QByteArray& fileText) {
  const qsizetype date = fileText.indexOf("\r\nDATE ");
  if (date < 0) return fileText;
  // The search starts at date + 2 to skip the break in front of DATE, so end is the break that
  // closes the date line. For example, "A\r\nDATE x\r\nB" becomes "A\r\nB". A date line with no
  // break after it is cut off together with everything that follows.
  const qsizetype end = fileText.indexOf("\r\n", date + 2);
  return end < 0 ? fileText.left(date) : fileText.left(date) + fileText.mid(end);
}

}  // namespace

void RememberProjectBaseline(const QByteArray& fileText) {
  Baseline() = WithoutDate(fileText);
}

bool DiffersFromProjectBaseline(const QByteArray& fileText) {
  return WithoutDate(fileText) != Baseline();
}

void ForgetProjectData() {
  if (TProjectAnalysis* project = ProjectAnalysis()) {
    for (int i = 1; i <= project->SystemCount(); ++i) ResetSystemToDefaults(project->SystemAnalysis(i));
    project->SetSystemCount(0);
  }
  CustomerInfo_Rec.Clear();
  CurrentSystem = -1;
  SystemOrder.clear();
}
