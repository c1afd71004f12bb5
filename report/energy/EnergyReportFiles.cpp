// Work files of the energy report.
#include "report/energy/EnergyReportFiles.h"

#include "data/PrivateTemporaryFolder.h"
#include "data/ProjectSession.h"

QString ReportTempFolder() {
  return ProjectSession().Program.TempFolder.isEmpty() ? PrivateTemporaryFolder()
                                                       : ProjectSession().Program.TempFolder;
}
