// The widest texts the fields and files allow stay inside their frames on every page of
// the energy report: names typed up to the fields' maximum length in wide letters, and
// names of 10,000 characters read from a project file.
#include "data/ProgramSettings.h"
#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "report/energy/EnergyReport.h"
#include "tests/report/engine/TextFrameCheck.h"
#include "testsupport/FakeReportWizard.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString Ellipsis = QString(QChar(0x2026));

QString Repeated(const QString& piece, int length) {
  QString text;
  while (text.size() < length) text += piece;
  text.truncate(length);
  return text;
}

// Every field at the length its edit lets a user type, in the widest capital letter; the
// company and "Prepared By" texts at their 240 characters, in four lines.
bool TypedMaximum() {
  DefineTestProject(2);
  const QString W45(45, u'W');
  for (QString* field : {&ProjectSession().Customer.Project, &ProjectSession().Customer.Contact,
                         &ProjectSession().Customer.Company, &ProjectSession().Customer.Address,
                         &ProjectSession().Customer.City, &ProjectSession().Customer.Country,
                         &ProjectSession().Customer.E_Mail, &ProjectSession().Customer.Utility_Name})
    *field = W45;
  ProjectSession().Customer.Title = QString(25, u'W');
  ProjectSession().Customer.State = u"WW"_s;
  const QString Lines = QStringList(4, QString(59, u'W')).join(u'\n');
  ProgramSettings().CompanyInfoText = Lines;
  ProgramSettings().PreparedByText = Lines;
  for (int Index = 1; Index <= ProjectSession().SystemCount(); ++Index)
    ProjectAnalysis()->SystemAnalysis(Index)->SetApplication_Description(W45.toStdString());
  return true;
}

// Project, company and system names of 10,000 characters in a project file, and the
// settings' texts as long.
bool LongNamesFromAFile() {
  QFile Fixture(QStringLiteral(WATTLORE_FIXTURES "/data/Example.KTRVProj"));
  if (!Fixture.open(QIODevice::ReadOnly)) return false;
  const QString Name = Repeated(u"Riverside Paper Mill North Plant Ventilation "_s, 10000);
  QString Text = QString::fromLatin1(Fixture.readAll());
  Text.replace(u"[PROJECT]\r\nNorth Plant Ventilation"_s, u"[PROJECT]\r\n"_s + Name);
  Text.replace(u"[COMPANY]\r\nRiverside Paper Mill"_s, u"[COMPANY]\r\n"_s + Name);
  Text.replace(u"APP=Supply fan 1"_s, u"APP="_s + Name);
  static QTemporaryDir Dir;
  QFile Project(Dir.filePath(u"long.KTRVProj"_s));
  if (!Project.open(QIODevice::WriteOnly) || Project.write(Text.toLatin1()) != Text.size()) return false;
  Project.close();
  if (!OpenTestProject(Project.fileName())) return false;
  if (ProjectSession().Customer.Company != Name) return false;
  ProgramSettings().CompanyInfoText = Name;
  ProgramSettings().PreparedByText = Name;
  return true;
}

struct TLongTextCase {
  const char* Name;
  std::function<bool()> Define;
};

TEST(EnergyReportLongTexts, EveryTextStaysInItsFrame) {
  const TLongTextCase Cases[] = {{"typed maximum", TypedMaximum},
                                 {"10,000 characters from a file", LongNamesFromAFile}};
  for (const TLongTextCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    ASSERT_TRUE(Case.Define());
    TFakeReportWizard Wizard;
    for (const bool Summary : {true, false}) {
      Wizard.Sections.SummaryOnly = Summary;
      TEnergyReport Report(Wizard);
      TPreparedReport Prepared;
      ASSERT_TRUE(Report.Prepare(Prepared).IsOk());
      ASSERT_GE(Prepared.PageCount(), 1);
      for (const TPreparedPage& Page : Prepared.Pages) {
        for (const TPreparedOp& Op : Page.Ops) {
          if (Op.Kind != TPreparedOpKind::Text) continue;
          EXPECT_LE(TextOverflowMm(Op), TextOverflowToleranceMm)
              << Page.Name.toStdString() << ": " << Op.Text.left(60).toStdString();
        }
      }
      if (!Summary) continue;
      // The customer block shows its first lines and says that there was more.
      const auto Customer =
          std::find_if(Prepared.Pages[0].Ops.begin(), Prepared.Pages[0].Ops.end(),
                       [](const TPreparedOp& Op) { return Op.Rect.left() == 24 && Op.Rect.top() == 53; });
      ASSERT_NE(Customer, Prepared.Pages[0].Ops.end());
      EXPECT_GE(Customer->Text.count(u'\n'), 2) << Customer->Text.toStdString();
      EXPECT_TRUE(Customer->Text.endsWith(Ellipsis)) << Customer->Text.toStdString();
    }
  }
}

}  // namespace
