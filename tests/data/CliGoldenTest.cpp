// What wattlore-cli prints for the examples and the project fixtures, byte for byte: the
// results as JSON and the file that `save` writes. The expected files lie in
// tests/fixtures/cli (scripts/update-cli-goldens.sh writes them when a change is meant).
#include "tests/data/CliRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The date line of a saved file is the day of the save.
QByteArray WithoutDate(QByteArray text) {
  static const QRegularExpression date(u"(?m)^DATE       : [^\r\n]*"_s);
  return QString::fromLatin1(text).replace(date, u"DATE       : -"_s).toLatin1();
}

struct TProjectFile {
  QString path;
  QString golden;  // tests/fixtures/cli/<folder>-<name>
  bool isExample;
};

std::vector<TProjectFile> ProjectFiles() {
  std::vector<TProjectFile> files;
  for (const auto& [folder, isExample] : {std::pair{QStringLiteral(WATTLORE_EXAMPLES), true},
                                          {QStringLiteral(WATTLORE_FIXTURES "/data"), false}}) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList({u"*.KTRVProj"_s}, QDir::Files, QDir::Name))
      files.push_back({dir.filePath(name),
                       QStringLiteral(WATTLORE_FIXTURES "/cli/") + QFileInfo(folder).fileName() + u'-' +
                           QFileInfo(name).completeBaseName(),
                       isExample});
  }
  return files;
}

TEST(CliGolden, ResultsAndSavedFilesAreWhatTheyWere) {
  const std::vector<TProjectFile> files = ProjectFiles();
  ASSERT_GE(files.size(), 10u);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const TProjectFile& file : files) {
    SCOPED_TRACE(file.path.toStdString());
    const TCliRun results = RunCli({u"results"_s, file.path});
    EXPECT_EQ(results.exitCode, 0);
    // The golden names the file without its folder.
    QString expected = QString::fromUtf8(ReadAll(file.golden + u".results.json"_s));
    expected.replace(u"\"file\": \""_s + QFileInfo(file.path).fileName() + u'"',
                     u"\"file\": \""_s + file.path + u'"');
    EXPECT_TRUE(results.out == expected) << "results differ from " << file.golden.toStdString();

    const QString saved = dir.filePath(u"saved.KTRVProj"_s);
    ASSERT_EQ(RunCli({u"save"_s, file.path, saved}).exitCode, 0);
    const QByteArray expectedFile =
        file.isExample ? ReadAll(file.path) : ReadAll(file.golden + u".saved.KTRVProj"_s);
    EXPECT_EQ(WithoutDate(ReadAll(saved)).toStdString(), WithoutDate(expectedFile).toStdString());
  }
}

}  // namespace
