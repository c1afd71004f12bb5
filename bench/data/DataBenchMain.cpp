// The main() of the project-data benchmarks: a private settings folder, the project data and
// the stored settings set up as at start-up, then the benchmarks.
#include "data/ProgramSettings.h"
#include "data/ProjectDataStartup.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  if (!InitializeProjectData()) return 1;
  ProgramSettings().Load_Opt2();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
