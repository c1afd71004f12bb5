#pragma once
// Progress of preparing or writing a report. The callback receives the stage ("Preparing
// report", "Exporting"), the steps done and the steps in all (0 while unknown, as
// during preparation, whose page count is known only at its end), and returns false to
// cancel. An empty callback reports nothing and never cancels.

#include <QString>

#include <functional>

using TReportProgress = std::function<bool(const QString& stage, int done, int total)>;

// Calls `progress` when it is set; false means the user cancelled.
inline bool ReportContinue(const TReportProgress& progress, const QString& stage, int done, int total) {
  return !progress || progress(stage, done, total);
}

// A progress line on stderr for the command-line program ("Exporting: 12/40"), redrawn
// in place; the returned callback never cancels. Prints nothing when stderr is not a
// terminal unless `always` is set.
TReportProgress ReportConsoleProgress(bool always = false);
