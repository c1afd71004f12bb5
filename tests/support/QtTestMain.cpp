// main() of every test that needs Qt: one QApplication on the offscreen platform, and
// a fresh configuration folder so no test reads or writes a person's settings.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir runtimeDir;
  QFile::setPermissions(runtimeDir.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", QDir::toNativeSeparators(runtimeDir.path()).toLocal8Bit());
  QTemporaryDir configDir;
  qputenv("XDG_CONFIG_HOME", QDir::toNativeSeparators(configDir.path()).toLocal8Bit());
  // The automatic update check is off in every test: no test touches the network unless
  // it serves the feed itself.
  QDir(configDir.path()).mkpath(QStringLiteral("CORVANE/KTRV32M_US"));
  QFile settings(configDir.filePath(QStringLiteral("CORVANE/KTRV32M_US/SETUP.ini")));
  if (settings.open(QIODevice::WriteOnly)) settings.write("[UPDATE]\nCHECK=0\n");

  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
