#pragma once
// One run of wattlore-cli on a file, in the test's process: a fresh start, the file opened
// without a window, what `results` prints and what `save` writes.

#include "cli/CliProjectCommands.h"
#include "cli/CliResultsJson.h"
#include "report/results/ProjectResultRun.h"

#include "data/ProjectDataStartup.h"
#include "data/ProjectFileWriter.h"
#include "data/ProjectSession.h"
#include "data/ProjectWizardFields.h"

#include <QJsonArray>
#include <QJsonObject>

struct TOpenedProject {
  bool Opened = false;
  QJsonObject Project;
  QJsonArray Systems;
  QByteArray FileText;

  explicit TOpenedProject(const QString& fileName) {
    if (!InitializeProjectData()) return;
    Opened = OpenProject(fileName);
    if (!Opened) return;
    TProjectResultRun run;
    Project = ProjectResultsJson();
    for (int i = 1; i <= ProjectSession().SystemCount(); ++i) Systems.append(SystemResultsJson(run, i));
    TCustomerInfoWizardFields fields;
    FileText = Project_File_Content(fields);
  }
};
