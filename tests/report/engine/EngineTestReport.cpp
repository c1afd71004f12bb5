#include "tests/report/engine/EngineTestReport.h"

#include "report/engine/ReportTemplateReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

const QString EngineTestCustomer = u"Café & Söhne <Ltd>\nHauptstraße 5\n50667 Köln"_s;

TEngineTestReport::TEngineTestReport() {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  TReportTemplate design;
  QString error;
  EXPECT_TRUE(ReadReportTemplate(u":/report/engine-test.xml"_s, design, error)) << error.toStdString();
  Report.SetTemplate(std::move(design));
  Report.SetDataset(&Dataset);
  Report.SetReportDate(QDate(2026, 3, 14));
  Report.SetOnGetValue([this](const QString& name) -> QString {
    AskedNames << name;
    const int record = Dataset.RecNo();
    if (name == u"Project_Name"_s) return u"Café & Söhne <Ltd> – Motor Retrofit"_s;
    if (name == u"Field_EnergySaved"_s) return QLocale().toString((record + 1) * 12345) + u" kWh"_s;
    if (name == u"Field_Payback"_s) return QString::number(1.5 + record) + u" Years"_s;
    if (name == u"Application_Name"_s) return u"System "_s + QString::number(record + 1) + u": Supply Fan"_s;
    return {};
  });
  Report.SetOnBeforePrint([this](TReportView& view, TReportRunContext& run) {
    if (view.IsNamed(u"company_logo_field"_s) && run.RecordNo > 0)
      run.Template.FindPage(u"SUMMARY"_s)->SetVisible(false);
    if (view.IsNamed(u"Customer_Info_Field"_s)) view.SetText(EngineTestCustomer);
    if (view.IsNamed(u"Energy_Picture1"_s)) view.LoadPictureFromFile(u":/report/chart.svg"_s);
    if (view.IsNamed(u"HiddenNote"_s)) view.SetVisible(run.RecordNo == 1);
  });
}

TPreparedReport TEngineTestReport::Prepare() {
  TPreparedReport prepared;
  const TReportResult result = Report.Prepare(prepared);
  EXPECT_TRUE(result.IsOk()) << result.Error.toStdString();
  return prepared;
}

QString PreparedPageText(const TPreparedPage& page) {
  QStringList texts;
  for (const TPreparedOp& op : page.Ops) {
    if (op.Kind == TPreparedOpKind::Text) texts << op.Text;
  }
  return texts.join(u'\n');
}

bool HasTool(const QString& program) {
  return !QStandardPaths::findExecutable(program).isEmpty();
}

bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output) {
  if (!HasTool(program)) return false;
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(120000)) return false;
  if (output) *output = process.readAllStandardOutput();
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void KeepForInspection(const QString& fileName) {
  const QString folder = qEnvironmentVariable("WATTLORE_KEEP_REPORT_OUTPUT");
  if (folder.isEmpty()) return;
  const QString target = QDir(folder).filePath(QFileInfo(fileName).fileName());
  QFile::remove(target);
  QFile::copy(fileName, target);
}

bool WriteOldFile(const QString& file) {
  QFile old(file);
  return old.open(QIODevice::WriteOnly) && old.write("old contents") == 12;
}

void ExpectOnlyTheOldFile(const QString& file) {
  QFile old(file);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old contents");
  EXPECT_EQ(QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden),
            QStringList{QFileInfo(file).fileName()});
}
