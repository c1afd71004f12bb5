// main() of every test that needs Qt: one QApplication on the offscreen platform, and
// a fresh configuration folder so no test reads or writes a person's settings.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

// The configuration folder as every test finds it: the automatic update check is off (no
// test touches the network unless it serves the feed itself), nothing else is set. The
// cases of a suite share one process, so the folder is made anew before each case: what
// an earlier case saved in the settings store does not reach the next.
class TFreshConfiguration final : public ::testing::EmptyTestEventListener {
 public:
  explicit TFreshConfiguration(QString folder) : m_folder(std::move(folder)) {}
  void OnTestStart(const ::testing::TestInfo&) override { Reset(); }
  void Reset() const {
    QDir folder(m_folder);
    folder.removeRecursively();
    folder.mkpath(QStringLiteral("CORVANE/KTRV32M_US"));
    QFile settings(folder.filePath(QStringLiteral("CORVANE/KTRV32M_US/SETUP.ini")));
    if (settings.open(QIODevice::WriteOnly)) settings.write("[UPDATE]\nCHECK=0\n");
  }

 private:
  QString m_folder;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir runtimeDir;
  QFile::setPermissions(runtimeDir.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", QDir::toNativeSeparators(runtimeDir.path()).toLocal8Bit());
  QTemporaryDir configDir;
  qputenv("XDG_CONFIG_HOME", QDir::toNativeSeparators(configDir.path()).toLocal8Bit());
  auto* configuration = new TFreshConfiguration(configDir.path());
  configuration->Reset();

  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(configuration);  // owned by GoogleTest
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
