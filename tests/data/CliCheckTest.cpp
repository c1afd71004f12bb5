// wattlore-cli check: exit codes and the messages on stderr, run as a person runs it.
#include "tests/data/CliRun.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray Example() {
  QFile file(QStringLiteral(WATTLORE_FIXTURES "/data/Example.KTRVProj"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CliCheck, ExitCodesAndMessages) {
  QTemporaryDir dir;
  const auto file = [&](const char* name, const QByteArray& content) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
  };
  QByteArray badPower = Example();
  badPower.replace("MHP=50.0", "MHP=5001");
  QByteArray notClosed = Example();
  notClosed.replace("[SYSTEM ITEM END]", "");

  struct Case {
    QStringList args;
    int exitCode;
    QString err;
  };
  const Case cases[] = {
      {{u"check"_s, QStringLiteral(WATTLORE_FIXTURES "/data/Example.KTRVProj")}, 0, {}},
      {{u"check"_s, file("with blanks in name.KTRVProj", Example())}, 0, {}},
      // Systems saved before their values were entered: valid, with a warning each.
      {{u"check"_s, QStringLiteral(WATTLORE_FIXTURES "/data/HalfEnteredSystems.KTRVProj")},
       0,
       u"Warning: System 2 \"Fan saved early\": Old Motor Efficiency, New Motor Efficiency not entered.\n"_s},
      {{u"check"_s, file("power.KTRVProj", badPower)}, 1, u"Motor: Power Error: Line 80.\n"_s},
      {{u"check"_s, file("open.KTRVProj", notClosed)}, 1, u"Error: Item not closed.\n"_s},
      {{u"check"_s, file("dimension.KTRVProj", "[DIMENSION MODE]\r\n1\r\n")}, 1, u"File rejected.\n"_s},
      {{u"check"_s, file("empty.KTRVProj", {})}, 1, u"File rejected.\n"_s},
      {{u"check"_s, dir.filePath(u"missing.KTRVProj"_s)}, 1, u"File Error.\n"_s},
  };
  for (const Case& c : cases) {
    const TCliRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
    EXPECT_EQ(run.err, c.err) << c.args.join(u' ').toStdString();
    EXPECT_TRUE(run.out.isEmpty());
  }
}

TEST(CliCheck, UsageErrors) {
  for (const QStringList& args :
       {QStringList{u"check"_s}, QStringList{u"check"_s, u"a"_s, u"b"_s}, QStringList{}}) {
    const TCliRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith(u"Usage:"_s));
  }
  const TCliRun version = RunCli({u"--version"_s});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, u"2.1.0.2\n"_s);
}

}  // namespace
