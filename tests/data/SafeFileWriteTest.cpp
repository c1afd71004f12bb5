// Replacing files whole or not at all: a full disk, targets that are not regular files,
// links and rights; then the project file and the settings store on a full disk.
#include "data/IniSettingsFile.h"
#include "data/ProjectFileWriter.h"
#include "data/ProjectWizardFields.h"
#include "data/TerminationCleanup.h"
#include "files/BoundedFileRead.h"
#include "files/SafeFileWrite.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/SkipOrFailInCi.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

using namespace Qt::StringLiterals;

namespace {

QByteArray Read(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& fileName, const QByteArray& content) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(content), content.size());
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

const QByteArray kOld = "old content\n";
const QByteArray kNew = QByteArray("new content ").repeated(2000);

TEST(SafeFileWrite, AFullDiskLeavesTheOldFileAndNothingElse) {
  // Free space runs out before the first byte, within the content, one byte short.
  for (const qint64 limit : {qint64(0), qint64(1), qint64(4096), qint64(kNew.size() - 1)}) {
    for (const bool existing : {true, false}) {
      QTemporaryDir dir;
      const QString target = dir.filePath(u"target.txt"_s);
      if (existing) Write(target, kOld);
      TSafeWriteResult result;
      {
        TSafeFileWriteLimit full(limit);
        result = WriteFileSafely(target, kNew);
      }
      SCOPED_TRACE(QStringLiteral("limit %1, existing %2").arg(limit).arg(existing).toStdString());
      EXPECT_FALSE(result.Ok);
      EXPECT_EQ(result.Error, QString(QDir::toNativeSeparators(target) + u": "_s +
                                      QString::fromLocal8Bit(std::strerror(ENOSPC))));
      EXPECT_EQ(Entries(dir.path()), existing ? QStringList{u"target.txt"_s} : QStringList{});
      if (existing) {
        EXPECT_EQ(Read(target), kOld);
      }
    }
  }
  // With room enough the same write replaces the file.
  QTemporaryDir dir;
  const QString target = dir.filePath(u"target.txt"_s);
  Write(target, kOld);
  TSafeFileWriteLimit roomy(kNew.size());
  EXPECT_TRUE(WriteFileSafely(target, kNew).Ok);
  EXPECT_EQ(Read(target), kNew);
  EXPECT_EQ(Entries(dir.path()), QStringList{u"target.txt"_s});
}

TEST(SafeFileWrite, AFailedWriteIsRememberedEvenWhenTheWriterIgnoresIt) {
  QTemporaryDir dir;
  const QString target = dir.filePath(u"target.txt"_s);
  Write(target, kOld);
  TSafeFileWrite file(target);
  ASSERT_TRUE(file.Open());
  {
    TSafeFileWriteLimit full(3);
    file.write(kNew);  // a library that does not look at the result
  }
  file.write("more");
  EXPECT_FALSE(file.Close());
  EXPECT_FALSE(file.Commit());
  EXPECT_EQ(Read(target), kOld);
  EXPECT_EQ(Entries(dir.path()), QStringList{u"target.txt"_s});
}

// A file closed early (to be synced with others later) replaces nothing until committed;
// left uncommitted it leaves only the old file behind.
TEST(SafeFileWrite, AFileClosedEarlyReplacesTheTargetOnlyWhenCommitted) {
  for (const bool commit : {false, true}) {
    SCOPED_TRACE(commit ? "committed" : "given up");
    QTemporaryDir dir;
    const QString target = dir.filePath(u"target.txt"_s);
    Write(target, kOld);
    {
      TSafeFileWrite file(target);
      ASSERT_TRUE(file.Open() && file.write(kNew) == kNew.size() && file.Close());
      EXPECT_EQ(Read(target), kOld);
      EXPECT_EQ(Entries(dir.path()).size(), 2);
      if (commit) {
        EXPECT_TRUE(file.Commit());
      }
    }
    EXPECT_EQ(Read(target), commit ? kNew : kOld);
    EXPECT_EQ(Entries(dir.path()), QStringList{u"target.txt"_s});
  }
}

#ifdef Q_OS_UNIX
TEST(SafeFileWrite, ReplacesOnlyRegularFilesAndWritesThroughLinks) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(u"folder"_s);
  const QString fifo = dir.filePath(u"fifo"_s);
  const QString dangling = dir.filePath(u"dangling"_s);
  ASSERT_TRUE(QDir().mkdir(folder));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(dir.filePath(u"nothing"_s), dangling));
  const QString notRegular = u"Not a regular file; only regular files are replaced"_s;
  const struct {
    QString target;
    QString reason;
  } refused[] = {
      {folder, notRegular},
      {fifo, notRegular},
      {u"/dev/null"_s, notRegular},
      {dangling, u"Link to a missing file"_s},
  };
  for (const auto& c : refused) {
    const TSafeWriteResult result = WriteFileSafely(c.target, kNew);
    EXPECT_FALSE(result.Ok) << c.target.toStdString();
    EXPECT_EQ(result.Error, QString(c.target + u": "_s + c.reason));
  }
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  ASSERT_EQ(::stat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  EXPECT_EQ(Entries(dir.path()).size(), 3);

  // A link to a regular file: the file gets the content, the link stays a link.
  const QString real = dir.filePath(u"real.txt"_s);
  const QString link = dir.filePath(u"link.txt"_s);
  Write(real, kOld);
  ASSERT_TRUE(QFile::link(real, link));
  EXPECT_TRUE(WriteFileSafely(link, kNew).Ok);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(Read(real), kNew);
}

TEST(SafeFileWrite, KeepsTheRightsOfTheFileItReplaces) {
  QTemporaryDir dir;
  const QString target = dir.filePath(u"target.txt"_s);
  Write(target, kOld);
  ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
  ASSERT_TRUE(WriteFileSafely(target, kNew).Ok);
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A real small file system: only where the test may mount one (root, as in CI).
class SmallFileSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) SKIP_OR_FAIL_IN_CI("mounting a tmpfs needs root");
    ASSERT_TRUE(m_dir.isValid());
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, "size=64k") != 0)
      SKIP_OR_FAIL_IN_CI("tmpfs cannot be mounted here");
    m_mounted = true;
  }
  void TearDown() override {
    if (m_mounted) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
  }
  QString Path(const QString& name) const { return m_dir.filePath(name); }
  // Fills the rest of the file system.
  void Fill() {
    QFile filler(Path(u"filler"_s));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
  }
  QString Folder() const { return m_dir.path(); }

 private:
  QTemporaryDir m_dir;
  bool m_mounted = false;
};

TEST_F(SmallFileSystem, AFullDiskLeavesTheOldFile) {
  const QString target = Path(u"p.txt"_s);
  ASSERT_TRUE(WriteFileSafely(target, kOld).Ok);
  Fill();
  const TSafeWriteResult result = WriteFileSafely(target, kNew);
  EXPECT_FALSE(result.Ok);
  EXPECT_TRUE(result.Error.endsWith(QString::fromLocal8Bit(std::strerror(ENOSPC))))
      << result.Error.toStdString();
  EXPECT_EQ(Read(target), kOld);
  EXPECT_EQ(Entries(Folder()), (QStringList{u"filler"_s, u"p.txt"_s}));
}

TEST(TerminationCleanup, ATerminationSignalRemovesTheRegisteredFolders) {
  for (const int signalNumber : {SIGTERM, SIGINT}) {
    QTemporaryDir dir;
    const QString outer = dir.filePath(u"outer"_s);
    const QString inner = outer + u"/charts"_s;
    ASSERT_TRUE(QDir().mkpath(inner));
    Write(inner + u"/001.svg"_s, "x");
    Write(inner + u"/.hidden"_s, "x");
    Write(outer + u"/attachment.pdf"_s, "x");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RemoveFolderOnTermination(outer);
      RemoveFolderOnTermination(inner);
      ::raise(signalNumber);
      ::_exit(0);  // not reached when the signal ends the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber)
        << "the signal still ends the process";
    EXPECT_FALSE(QFileInfo::exists(outer));
  }
}

TEST(BoundedFileRead, ReadsOnlyRegularFilesUpToTheLimit) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(u"fifo"_s);
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString small = dir.filePath(u"small"_s);
  Write(small, "12345");
  // A pipe without a writer would block, /dev/zero never ends, a folder is no file.
  for (const QString& name : {fifo, u"/dev/zero"_s, u"/dev/null"_s, dir.path(), dir.filePath(u"missing"_s)})
    EXPECT_FALSE(ReadFileUpTo(name, 1 << 20)) << name.toStdString();
  EXPECT_FALSE(ReadFileUpTo(small, 4));
  EXPECT_EQ(ReadFileUpTo(small, 5), QByteArray("12345"));
}
#endif

class WritersOnAFullDisk : public DataTest {};

TEST_F(WritersOnAFullDisk, TheProjectFileAndTheSettingsStoreKeepTheirOldContent) {
  const QString project = TempPath(u"p.KTRVProj"_s);
  TCustomerInfoWizardFields fields;
  ASSERT_TRUE(Write_Project_File(project, fields));
  const QByteArray saved = Read(project);
  QString error;
  {
    TSafeFileWriteLimit full(100);
    EXPECT_FALSE(Write_Project_File(project, fields, &error));
  }
  EXPECT_EQ(Messages.Texts, QStringList{u"File Error."_s});
  EXPECT_EQ(error, QString(QDir::toNativeSeparators(project) + u": "_s +
                           QString::fromLocal8Bit(std::strerror(ENOSPC))));
  EXPECT_EQ(Read(project), saved);

  const QString ini = TempPath(u"SETUP.ini"_s);
  Write(ini, "[PRG]\nA=1\n");
  TIniSettingsFile settings(ini);
  {
    TSafeFileWriteLimit full(5);
    EXPECT_FALSE(settings.WriteValue(u"PRG"_s, u"B"_s, u"2"_s));
  }
  EXPECT_EQ(Read(ini), "[PRG]\nA=1\n");
  EXPECT_EQ(QDir(TempPath({})).entryList(QDir::Files | QDir::Hidden).size(), 2);
  // Saved later with room enough, the change is there.
  EXPECT_TRUE(settings.Save());
  EXPECT_EQ(Read(ini), "[PRG]\nA=1\nB=2\n");
}

}  // namespace
