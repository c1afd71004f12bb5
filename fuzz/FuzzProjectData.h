#pragma once
// What the project-file fuzz targets share: a start-up of the project data with a private
// configuration folder (loading a project touches the settings store), and opening
// content as the main window does.
#include "data/ProjectDataStartup.h"
#include "data/ProjectFileReader.h"

#include <QByteArrayView>
#include <QDir>

#include <cstdlib>
#include <string>

inline void StartFuzzProjectData() {
  std::string folder = QDir::tempPath().toStdString() + "/wattlore-fuzz-XXXXXX";
  if (!mkdtemp(folder.data())) std::abort();
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  if (!InitializeProjectData()) std::abort();
}

// Check mode, then load mode: true when the project was opened.
inline bool OpenFuzzProject(QByteArrayView content) {
  return Read_Project_Content(content, ProjectReadCheck) && Read_Project_Content(content, ProjectReadLoad);
}
