// The round trip as a property: every project file the reader accepts opens as wattlore-cli
// opens it, shows the same results and saves the same file in the desktop program's wizard,
// saves into a file whose document writes it again, and opens again with the same results,
// and saving the reopened project writes the same file again. The files are generated at random from seeds; a
// failure names its seed and shows the file.
//
// WATTLORE_ROUNDTRIP_CASES (default 300) sets the number of files, WATTLORE_ROUNDTRIP_SEED
// the first seed, WATTLORE_ROUNDTRIP_MAX_SYSTEMS the largest number of systems (default
// 12); scripts/roundtrip-search.sh runs thousands.
#include "tests/data/OpenedProject.h"
#include "tests/data/RandomProjectFile.h"
#include "tests/data/TestFiles.h"

#include "cli/CliProjectCommands.h"
#include "testsupport/WizardOpening.h"
#include "testsupport/WizardResultsJson.h"
#include "ui/wizard/ProjectWizard.h"

#include "data/ProgramSettings.h"
#include "data/ProjectDataStartup.h"
#include "data/ProjectFileReader.h"
#include "data/ProjectFileWriter.h"
#include "data/ProjectSession.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// What `wattlore-cli results` prints, as the round trip keeps it. A system's own utility name
// is left out: the project has one, written into every system's block. A file without its
// project type (-1, not known) opens as a single-system project and is saved as one (0).
QJsonObject Comparable(QJsonObject project, const QJsonArray& systems) {
  QJsonArray kept;
  for (const QJsonValue& value : systems) {
    QJsonObject system = value.toObject();
    QJsonObject inputs = system[u"inputs"_s].toObject();
    inputs.remove(u"Utility_Name"_s);
    system[u"inputs"_s] = inputs;
    kept.append(system);
  }
  project[u"projectType"_s] = project[u"projectType"_s].toInt() == 1 ? 1 : 0;
  return {{u"project"_s, project}, {u"systems"_s, kept}};
}

QJsonObject Results(const TOpenedProject& opened) {
  return Comparable(opened.Project, opened.Systems);
}

// The same file in the desktop program: a fresh start, the wizard, the file opened into it.
struct TShownProject {
  std::unique_ptr<TProjectWizard> Wizard;
  bool Opened = false;

  explicit TShownProject(const QString& fileName) {
    if (!InitializeProjectData()) return;
    ProgramSettings().Load_Opt2();
    Wizard = std::make_unique<TProjectWizard>();
    Opened = OpenProjectIntoWizard(*Wizard, fileName);
  }

  QJsonObject Results() {
    QJsonArray systems;
    for (int i = 1; i <= ProjectSession().SystemCount(); ++i)
      systems.append(WizardSystemResultsJson(*Wizard, i));
    return Comparable(WizardProjectResultsJson(*Wizard), systems);
  }

  // The texts of the fields that the writer takes from the wizard.
  QMap<QString, QString> FieldTexts() const {
    const TProjectWizard& w = *Wizard;
    return {{u"ProjectName"_s, w.ProjectName()}, {u"ContactFor"_s, w.ContactFor()},
            {u"CompanyFor"_s, w.CompanyFor()},   {u"TitleFor"_s, w.TitleFor()},
            {u"AddressFor"_s, w.AddressFor()},   {u"CityFor"_s, w.CityFor()},
            {u"StateFor"_s, w.StateFor()},       {u"ZipFor"_s, w.ZipFor()},
            {u"CountryFor"_s, w.CountryFor()},   {u"AreaCodeFor"_s, w.AreaCodeFor()},
            {u"TelFor"_s, w.TelFor()},           {u"FaxFor"_s, w.FaxFor()},
            {u"EmailFor"_s, w.EmailFor()},       {u"UtilityName"_s, w.UtilityName()}};
  }
};

// The first difference of two JSON values, as a path and both values.
QString FirstDifference(const QJsonValue& a, const QJsonValue& b, const QString& path) {
  if (a == b) return {};
  if (a.isObject() && b.isObject()) {
    const QJsonObject x = a.toObject();
    const QJsonObject y = b.toObject();
    for (auto it = x.begin(); it != x.end(); ++it) {
      const QString difference = FirstDifference(it.value(), y.value(it.key()), path + u'.' + it.key());
      if (!difference.isEmpty()) return difference;
    }
  }
  if (a.isArray() && b.isArray() && a.toArray().size() == b.toArray().size()) {
    for (qsizetype i = 0; i < a.toArray().size(); ++i) {
      const QString difference = FirstDifference(a[i], b[i], path + u'[' + QString::number(i) + u']');
      if (!difference.isEmpty()) return difference;
    }
  }
  const auto text = [](const QJsonValue& v) {
    return v.isDouble() ? QString::number(v.toDouble(), 'g', 17)
                        : QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
  };
  return path + u": "_s + text(a) + u" became "_s + text(b);
}

// The first line in which two files differ, both ways.
std::string FirstDifferentLine(const QByteArray& a, const QByteArray& b) {
  const QList<QByteArray> x = a.split('\n');
  const QList<QByteArray> y = b.split('\n');
  for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
    const QByteArray left = x.value(i);
    const QByteArray right = y.value(i);
    if (left != right)
      return "line " + std::to_string(i + 1) + ": " + left.trimmed().toStdString() + " / " +
             right.trimmed().toStdString();
  }
  return {};
}

// The files run in batches, each batch a suite of its own, so that CTest runs them side by side.
constexpr int kBatches = 4;

class ProjectRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(ProjectRoundTrip, EveryAcceptedFileSavesIntoOneThatOpensWithTheSameResults) {
  const int allCases = EnvironmentNumber("WATTLORE_ROUNDTRIP_CASES", 300);
  const int cases = allCases / kBatches + (GetParam() < allCases % kBatches ? 1 : 0);
  const int firstSeed =
      EnvironmentNumber("WATTLORE_ROUNDTRIP_SEED", 1) + GetParam() * (allCases / kBatches + 1);
  const int maxSystems = EnvironmentNumber("WATTLORE_ROUNDTRIP_MAX_SYSTEMS", 12);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString original = folder.filePath(u"original.KTRVProj"_s);
  const QString saved = folder.filePath(u"saved.KTRVProj"_s);

  for (int seed = firstSeed; seed < firstSeed + cases; ++seed) {
    const TRandomProjectFile file = RandomProjectFile(static_cast<std::uint64_t>(seed), maxSystems);
    ASSERT_TRUE(WriteAll(original, file.Content));
    SCOPED_TRACE("seed " + std::to_string(seed) + " (" + file.Variant.toStdString() + "):\n" +
                 file.Content.toStdString());

    const TOpenedProject first(original);
    ASSERT_TRUE(first.Opened) << "the generated file does not open";
    const QJsonObject results = Results(first);
    const QJsonArray systems = results[u"systems"_s].toArray();
    for (qsizetype i = 0; i < systems.size() && i < file.SystemNames.size(); ++i) {
      const QJsonObject inputs = systems[i][u"inputs"_s].toObject();
      EXPECT_EQ(inputs[u"Application_Description"_s].toString(), file.SystemNames[i]) << "system " << i + 1;
      EXPECT_EQ(inputs[u"Catalog_Number"_s].toString(), file.CatalogNumbers[i]) << "system " << i + 1;
    }
    {
      // The desktop program shows what the command line prints and saves the same file.
      TShownProject shown(original);
      ASSERT_TRUE(shown.Opened) << "the generated file does not open in the wizard";
      const QMap<QString, QString> fields = shown.FieldTexts();
      for (auto it = file.FieldTexts.begin(); it != file.FieldTexts.end(); ++it)
        EXPECT_EQ(fields.value(it.key()), it.value()) << it.key().toStdString();
      const QString difference = FirstDifference(results, shown.Results(), u"results"_s);
      EXPECT_TRUE(difference.isEmpty()) << "the wizard shows otherwise: " << difference.toStdString();
      const QByteArray wizardText = Project_File_Content(*shown.Wizard);
      EXPECT_TRUE(wizardText == first.FileText)
          << "the wizard saves another file, " << FirstDifferentLine(first.FileText, wizardText);
    }
    // A file this program wrote is its document: read and written again, it is the same file.
    const std::optional<TProjectDocument> document = ReadProjectDocument(first.FileText);
    ASSERT_TRUE(document.has_value());
    const QByteArray rewritten = ProjectDocumentContent(*document);
    EXPECT_TRUE(rewritten == first.FileText) << "the document of the saved file writes another file, "
                                             << FirstDifferentLine(first.FileText, rewritten);
    ASSERT_TRUE(WriteAll(saved, first.FileText));

    const TOpenedProject second(saved);
    ASSERT_TRUE(second.Opened) << "the saved file does not open:\n" << first.FileText.toStdString();
    const QString difference = FirstDifference(results, Results(second), u"results"_s);
    EXPECT_TRUE(difference.isEmpty()) << difference.toStdString() << "\nsaved file:\n"
                                      << first.FileText.toStdString();
    EXPECT_TRUE(second.FileText == first.FileText) << "saving the reopened project gives another file, "
                                                   << FirstDifferentLine(first.FileText, second.FileText);
    if (::testing::Test::HasFailure()) break;  // one file's failures at a time
  }
}

INSTANTIATE_TEST_SUITE_P(Batch1, ProjectRoundTrip, ::testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Batch2, ProjectRoundTrip, ::testing::Values(1));
INSTANTIATE_TEST_SUITE_P(Batch3, ProjectRoundTrip, ::testing::Values(2));
INSTANTIATE_TEST_SUITE_P(Batch4, ProjectRoundTrip, ::testing::Values(3));

}  // namespace
