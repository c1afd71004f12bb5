// wattlore-cli under faults, run as a person runs it: every failure is one line on stderr
// naming the file and the reason, with exit code 1; a full disk fails instead of leaving
// a cut-off file; nothing of the program's temporary files outlives it.
#include "tests/support/SkipOrFailInCi.h"
#include "tests/ui/wizard/ExampleProjects.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#endif

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

struct TCliOutcome {
  int exitCode = -1;
  QProcess::ExitStatus status = QProcess::NormalExit;
  QString out;
  QString err;
};

QByteArray Read(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& fileName, const QByteArray& content) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

QString Reason(int code) {
  return QString::fromLocal8Bit(std::strerror(code));
}

class CliFailures : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Folder.isValid()); }

  // The environment of a plain login: no XDG_RUNTIME_DIR (Qt warns about it at start-up),
  // no display, a settings store and a temporary folder of the test's own.
  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"XDG_RUNTIME_DIR"_s);
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, Path(u"config"_s));
    environment.insert(u"TMPDIR"_s, TempBase());
    return environment;
  }
  void Start(QProcess& process, const QStringList& args) const {
    QDir().mkpath(TempBase());
    process.setProcessEnvironment(Environment());
    process.start(QStringLiteral(WATTLORE_CLI), args);
    ASSERT_TRUE(process.waitForStarted());
  }
  TCliOutcome Run(const QStringList& args, const QString& stdoutFile = {}) const {
    QProcess process;
    if (!stdoutFile.isEmpty()) process.setStandardOutputFile(stdoutFile);
    Start(process, args);
    EXPECT_TRUE(process.waitForFinished(120000)) << args.join(u' ').toStdString();
    return {process.exitCode(), process.exitStatus(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
  }
  QString Path(const QString& name) const { return Folder.filePath(name); }
  QString TempBase() const { return Folder.filePath(u"tmp"_s); }
  QStringList PrivateFoldersInTemp() const {
    return QDir(TempBase())
        .entryList({u"wattlore-*"_s}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir Folder;
};

#ifdef Q_OS_UNIX
TEST_F(CliFailures, EveryFailureIsOneLineNamingTheFileAndTheReason) {
  const QString rejected = Path(u"rejected.KTRVProj"_s);
  Write(rejected, "[DIMENSION MODE]\r\n1\r\n");
  const QString missing = Path(u"missing.KTRVProj"_s);
  const QString fifo = Path(u"pipe.KTRVProj"_s);
  const QString fifoPdf = Path(u"pipe.pdf"_s);
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifoPdf).constData(), 0600), 0);
  const QString noFolder = Path(u"no-such-folder/out"_s);
  const QString notRegular = u"Not a regular file; only regular files are replaced"_s;

  const struct {
    QStringList args;
    QString line;
  } cases[] = {
      {{u"save"_s, ExampleFile, noFolder + u".KTRVProj"_s}, noFolder + u".KTRVProj: "_s + Reason(ENOENT)},
      {{u"save"_s, ExampleFile, fifo}, fifo + u": "_s + notRegular},
      {{u"save"_s, ExampleFile, u"/dev/null"_s}, u"/dev/null: "_s + notRegular},
      {{u"report"_s, ExampleFile, u"-o"_s, fifoPdf}, fifoPdf + u": "_s + notRegular},
      {{u"report"_s, ExampleFile, u"-o"_s, noFolder + u".gif"_s}, noFolder + u".gif: "_s + Reason(ENOENT)},
      // A file the reader refuses without a message of its own, in every command.
      {{u"results"_s, rejected}, rejected + u": File rejected."_s},
      {{u"save"_s, rejected, Path(u"out.KTRVProj"_s)}, rejected + u": File rejected."_s},
      {{u"report"_s, rejected, u"-o"_s, Path(u"out.pdf"_s)}, rejected + u": File rejected."_s},
      {{u"results"_s, missing}, missing + u": File Error."_s},
  };
  for (const auto& c : cases) {
    const TCliOutcome run = Run(c.args);
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QString(c.line + u'\n'));  // one line, and no start-up noise of Qt
    EXPECT_TRUE(run.out.isEmpty());
  }
  struct stat info {};
  for (const QString& pipe : {fifo, fifoPdf}) {
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
  }
  EXPECT_FALSE(QFileInfo::exists(Path(u"out.KTRVProj"_s)));
  EXPECT_FALSE(QFileInfo::exists(Path(u"out.pdf"_s)));
}

TEST_F(CliFailures, ResultsOnAFullStdoutFail) {
  const TCliOutcome run = Run({u"results"_s, ExampleFile}, u"/dev/full"_s);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, QString(u"stdout: "_s + Reason(ENOSPC) + u'\n'));
}

TEST_F(CliFailures, SaveAndReportOnAFullDiskLeaveTheOldFiles) {
  if (::geteuid() != 0) SKIP_OR_FAIL_IN_CI("mounting a tmpfs needs root");
  const QString disk = Path(u"disk"_s);
  ASSERT_TRUE(QDir().mkpath(disk));
  if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
    SKIP_OR_FAIL_IN_CI("tmpfs cannot be mounted here");
  struct TUnmount {
    QByteArray path;
    ~TUnmount() { ::umount2(path.constData(), MNT_DETACH); }
  } unmount{QFile::encodeName(disk)};

  const QString project = disk + u"/p.KTRVProj"_s;
  const QString pdf = disk + u"/r.pdf"_s;
  ASSERT_EQ(Run({u"save"_s, PlantFile, project}).exitCode, 0);
  Write(pdf, "old report");
  const QByteArray saved = Read(project);
  {
    QFile filler(disk + u"/filler"_s);
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
  }
  const TCliOutcome save = Run({u"save"_s, ExampleFile, project});
  EXPECT_EQ(save.exitCode, 1);
  EXPECT_EQ(save.err, QString(project + u": "_s + Reason(ENOSPC) + u'\n'));
  EXPECT_EQ(Read(project), saved);
  const TCliOutcome report = Run({u"report"_s, ExampleFile, u"-o"_s, pdf, u"--summary"_s});
  EXPECT_EQ(report.exitCode, 1);
  EXPECT_EQ(report.err, QString(pdf + u": "_s + Reason(ENOSPC) + u'\n'));
  EXPECT_EQ(Read(pdf), "old report");
  EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(CliFailures, AFreshPrivateFolderIsRemovedAtExit) {
  // The usual private folder's name is taken by a file: each run makes a fresh folder.
  QDir().mkpath(TempBase());
  const QString squatter = u"wattlore-"_s + QString::number(::getuid());
  Write(QString(TempBase() + u'/' + squatter), "not a folder");
  ASSERT_EQ(Run({u"check"_s, ExampleFile}).exitCode, 0);
  ASSERT_EQ(Run({u"report"_s, ExampleFile, u"-o"_s, Path(u"r.pdf"_s)}).exitCode, 0);
  EXPECT_EQ(PrivateFoldersInTemp(), QStringList{squatter});
}
#endif

}  // namespace
