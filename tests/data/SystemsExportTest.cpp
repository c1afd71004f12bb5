// The systems export's files: the CSV text, and the workbook as LibreOffice reads it back
// (skipped where LibreOffice is not installed).
#include "data/SystemsExport.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/PrintQString.h"
#include "tests/support/SkipOrFailInCi.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

TSystemsTableCell Text(const QString& text) {
  return {TSystemsTableCell::TKind::Text, text, 0};
}
TSystemsTableCell Single(float value) {
  return {TSystemsTableCell::TKind::Single, {}, value};
}
TSystemsTableCell Double(double value) {
  return {TSystemsTableCell::TKind::Double, {}, value};
}

TSystemsTable SmallTable() {
  TSystemsTable table;
  table.Columns = {{TSystemColumn::Name, u"Name"_s, TCellFormat::Text, 0},
                   {TSystemColumn::OldEfficiency, u"Old Efficiency (%)"_s, TCellFormat::Percent, 1},
                   {TSystemColumn::ElectricityRate, u"Electricity Rate (€/kWh)"_s, TCellFormat::Rate, 3},
                   {TSystemColumn::CostSavings, u"Cost Savings (€/yr)"_s, TCellFormat::Money, 0},
                   {TSystemColumn::OldEnergy, u"Old Motor Energy (kWh/yr)"_s, TCellFormat::Energy, 0}};
  table.Rows = {{Text(u"Pump, \"north\"\nhall 2"_s), Single(91.2f), Single(0.092f), Double(12345.678),
                 Double(1234567.5)},
                {Text(u"Fan"_s), Single(88), Single(0.092f), Double(-1197.4), Double(0.25)}};
  table.Totals = {Text(u"Project Total"_s), {}, {}, Double(11148.278), Double(1234567.75)};
  return table;
}

TEST(SystemsExportTest, CsvQuotesWhatItMustAndWritesExactNumbers) {
  EXPECT_EQ(SystemsCsvContent(SmallTable()),
            "\xEF\xBB\xBF"
            "Name,Old Efficiency (%),Electricity Rate (\xE2\x82\xAC/kWh),Cost Savings (\xE2\x82\xAC/yr),Old "
            "Motor Energy (kWh/yr)\r\n"
            "\"Pump, \"\"north\"\"\nhall 2\",91.2,0.092,12345.678,1234567.5\r\n"
            "Fan,88,0.092,-1197.4,0.25\r\n"
            "Project Total,,,11148.278,1234567.75\r\n");
}

class SystemsWorkbookTest : public DataTest {
 protected:
  // The first sheet as LibreOffice converts it to CSV: the values, or the texts as shown.
  QStringList Converted(const QString& workbook, bool asShown) {
    const QString folder = TempPath(asShown ? u"shown"_s : u"values"_s);
    QDir().mkpath(folder);
    const QString filter = u"csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,%1"_s.arg(
        asShown ? u"true"_s : u"false"_s);
    QProcess office;
    office.start(m_office, {u"-env:UserInstallation=file://"_s + TempPath(u"profile"_s), u"--headless"_s,
                            u"--convert-to"_s, filter, u"--outdir"_s, folder, workbook});
    if (!office.waitForFinished(120000)) return {};
    QString text = QString::fromUtf8(ReadBytes(folder + u"/systems.csv"_s));
    if (text.isEmpty())
      ADD_FAILURE() << office.readAllStandardError().toStdString()
                    << office.readAllStandardOutput().toStdString();
    text.remove(u'\r');
    return text.split(u'\n', Qt::SkipEmptyParts);
  }

  void SetUp() override {
    DataTest::SetUp();
    m_office = QStandardPaths::findExecutable(u"soffice"_s);
    if (m_office.isEmpty()) SKIP_OR_FAIL_IN_CI("LibreOffice (soffice) is not installed");
    // Workbooks need LibreOffice's spreadsheet part beside the program.
    if (!QFileInfo::exists(
            QFileInfo(QFileInfo(m_office).canonicalFilePath()).dir().filePath(u"libsclo.so"_s)))
      SKIP_OR_FAIL_IN_CI("LibreOffice Calc is not installed");
  }

 private:
  QString m_office;
};

TEST_F(SystemsWorkbookTest, LibreOfficeReadsTheSameNumbersInTheProgramsFormats) {
  const QString workbook = TempPath(u"systems.xlsx"_s);
  const TProjectDataRows project = {{u"Project"_s, Text(u"Harbor Street"_s)}};
  const TSafeWriteResult written = WriteSystemsXlsx(workbook, SmallTable(), project, u"€"_s);
  ASSERT_TRUE(written.Ok) << written.Error.toStdString();

  const QStringList values = Converted(workbook, false);
  ASSERT_EQ(values.size(), 5) << values.join(u'\n').toStdString();
  EXPECT_EQ(
      values[0],
      u"Name,Old Efficiency (%),Electricity Rate (€/kWh),Cost Savings (€/yr),Old Motor Energy (kWh/yr)"_s);
  // The rate is kept in single precision: the cell holds the 0.092 it shows, not 0.0920000001788139.
  EXPECT_EQ(values[3], u"Fan,88,0.092,-1197.4,0.25"_s);
  EXPECT_EQ(values[4], u"Project Total,,,11148.278,1234567.75"_s);

  const QStringList shown = Converted(workbook, true);
  ASSERT_EQ(shown.size(), 5);
  EXPECT_EQ(shown[3], u"Fan,88.0,€ 0.092,\"€ -1,197\",0"_s);
  EXPECT_EQ(shown[4], u"Project Total,,,\"€ 11,148\",\"1,234,568\""_s);
}

TEST(SystemsExportTest, AWorkbookThatCannotBeWrittenLeavesTheOldFile) {
  QTemporaryDir folder;
  const QString target = folder.filePath(u"systems.xlsx"_s);
  ASSERT_TRUE(WriteFileSafely(target, "old").Ok);
  {
    const TSafeFileWriteLimit fullDisk(100);
    EXPECT_FALSE(WriteSystemsXlsx(target, SmallTable(), {}, u"$"_s).Ok);
  }
  QFile file(target);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "old");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"systems.xlsx"_s});
}

}  // namespace
