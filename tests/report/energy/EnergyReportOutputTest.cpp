// The output routine: its messages, the export dialog, RTF, and the e-mail dialog with a fake
// mail composer on PATH.
#include "data/ProjectSession.h"
#include "files/SafeFileWrite.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "report/energy/EmailReport.h"
#include "report/energy/EnergyReportCli.h"
#include "report/energy/EnergyReportFiles.h"
#include "report/energy/EnergyReportOutput.h"
#include "report/energy/MapiMail.h"
#include "report/engine/ReportExport.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ScriptedDialogSeam.h"
#include "testsupport/FakeReportWizard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

class EnergyReportOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefineTestProject(2);
    Wizard.Sections.ChartPages = false;
    ASSERT_TRUE(Dir.isValid());
  }

  TScriptedDialogSeam Seam;
  TDialogSeamScope Scope{Seam};
  TFakeReportWizard Wizard;
  QTemporaryDir Dir;
};

TEST_F(EnergyReportOutputTest, NothingToReport) {
  TEnergyReportOutput Output(Wizard);
  ProjectSession().SetActive(false);
  Output.OutputReport(romPreview);
  ProjectSession().SetActive(true);
  ProjectAnalysis()->SetSystemCount(0);
  Output.OutputReport(romPreview);
  EXPECT_EQ(
      Seam.MessageTexts(),
      QStringList(
          {u"There is currently no active project, click on New under the File menu to start a project."_s,
           u"Project does not contain any systems."_s}));
  EXPECT_TRUE(Wizard.LoadedSystems.isEmpty());
}

TEST_F(EnergyReportOutputTest, PdfExportOffersTheDefaultNameAndWritesTheChosenFile) {
  TEnergyReportOutput Output(Wizard);
  Output.ExportSelection = 0;
  Seam.QueueFileCancel();
  Output.OutputReport(romExport);
  EXPECT_TRUE(Wizard.OutputFiles.isEmpty()) << "nothing exported, nothing said";
  ProjectSession().SetFileName(u"/projects/plant.KTRVProj"_s);
  const QString Pdf = Dir.filePath(u"out.pdf"_s);
  Seam.QueueFileName(Pdf);
  Output.OutputReport(romExport);
  EXPECT_EQ(Wizard.OutputFiles, QStringList{Pdf});
  EXPECT_EQ(ReportWrittenText(Pdf), u"Report exported to "_s + QDir::toNativeSeparators(Pdf));
  ASSERT_EQ(Seam.FileRequests().size(), 2);
  EXPECT_EQ(Seam.FileRequests()[0].FileName, u"Motor Energy Project.pdf"_s);
  EXPECT_EQ(Seam.FileRequests()[1].FileName, u"plant.pdf"_s);
  EXPECT_EQ(Seam.FileRequests()[1].Filter, u"Adobe PDF Files (*.pdf)|*.pdf|"_s);
  EXPECT_EQ(Seam.FileRequests()[1].DefaultExt, u"pdf"_s);
  EXPECT_TRUE(Seam.FileRequests()[1].OverwritePrompt);
  EXPECT_TRUE(Seam.Messages().isEmpty());
  QFile File(Pdf);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  EXPECT_TRUE(File.read(5) == "%PDF-");
}

TEST_F(EnergyReportOutputTest, RtfExportAndAFailedExport) {
  TEnergyReportOutput Output(Wizard);
  Output.OpenRtfAfterExport = false;
  Output.ExportSelection = 1;
  const QString Rtf = Dir.filePath(u"out.rtf"_s);
  Seam.QueueFileName(Rtf);
  Output.OutputReport(romExport);
  EXPECT_TRUE(QFileInfo::exists(Rtf));
  EXPECT_FALSE(Output.Report().RtfExportActive);
  // A folder that does not exist: the failure sentence of the way.
  Seam.QueueFileName(Dir.filePath(u"missing/out.rtf"_s));
  Output.OutputReport(romExport);
  EXPECT_EQ(Seam.MessageTexts(), QStringList{u"An error has occurred while exporting the active report."_s});
  EXPECT_FALSE(Output.Report().RtfExportActive);
  EXPECT_EQ(Wizard.OutputFiles, QStringList{Rtf}) << "a failed export names no file";
}

// A template that is missing, damaged or empty is said at once, in the program and in the
// command-line report, instead of preparing a report without pages, which never ended.
TEST_F(EnergyReportOutputTest, ATemplateThatCannotBeReadIsSaidInsteadOfPreparingNothing) {
  struct TCase {
    const char* Name;
    QByteArray Xml;  // empty: no file at all
    QString Reason;
  };
  const QString Missing = Dir.filePath(u"missing.xml"_s);
  const TCase Cases[] = {
      {"missing", {}, u"Cannot open the report template "_s + Missing},
      {"damaged", "<report title=\"x\">\n<page name=\"Page1\">\n<memo x=\"1\"></page>\n",
       u"template.xml: Line 3: Opening and ending tag mismatch"_s},
      {"without pages", "<report title=\"x\"/>\n", u"template.xml: Line 1: the report has no page"_s},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    QString File = Missing;
    if (!Case.Xml.isEmpty()) {
      File = Dir.filePath(u"template.xml"_s);
      QFile Xml(File);
      ASSERT_TRUE(Xml.open(QIODevice::WriteOnly));
      Xml.write(Case.Xml);
    }
    const QString Said =
        u"The report template could not be read (%1); no report can be made."_s.arg(Case.Reason);
    TEnergyReportTemplateOverride Template(File);
    TEnergyReportOutput Output(Wizard);
    Seam.Clear();
    for (const int Mode : {romPreview, romPrint, romExport, romEmail}) Output.OutputReport(Mode);
    EXPECT_EQ(Seam.MessageTexts(), QStringList(4, Said));
    EXPECT_EQ(Seam.Messages().constFirst().Kind, TMsgKind::Error);
    TPreparedReport Prepared;
    const TReportResult Prepare = Output.Report().Prepare(Prepared);
    EXPECT_TRUE(Prepare.IsFailed());
    EXPECT_EQ(Prepare.Error, Said);
    EXPECT_TRUE(Wizard.LoadedSystems.isEmpty());

    TReportCliOptions Options;
    Options.Output = Dir.filePath(u"cli.pdf"_s);
    testing::internal::CaptureStderr();
    const int Exit = RunReportCli(Wizard, Options, ProgramSettings().Store);
    EXPECT_EQ(Exit, 1);
    EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStderr()), Said + u'\n');
    EXPECT_FALSE(QFileInfo::exists(Options.Output));
  }
  // The program's own template is read, and the report ends after the last system.
  EXPECT_EQ(EnergyReportTemplateError(), QString());
  TEnergyReportOutput Output(Wizard);
  TPreparedReport Prepared;
  EXPECT_TRUE(Output.Report().Prepare(Prepared).IsOk());
  EXPECT_EQ(Wizard.LoadedSystems.size(), 2);
}

// Every BMP page is a picture in full colour: a long report fills gigabytes, so its size is
// said before the file is chosen, and No leaves it at that.
TEST_F(EnergyReportOutputTest, ALongBmpExportTellsItsSizeFirst) {
  TEnergyReportOutput Output(Wizard);
  Output.ExportSelection = 4;
  ASSERT_EQ(ExportSelectionFormat(4), TReportExportFormat::Bmp);
  // Two systems: a few pages, exported without a question.
  const QString Few = Dir.filePath(u"few.bmp"_s);
  Seam.QueueFileName(Few);
  Output.OutputReport(romExport);
  EXPECT_TRUE(Seam.Messages().isEmpty()) << Seam.MessageTexts().join(u'\n').toStdString();
  EXPECT_EQ(Wizard.OutputFiles, QStringList{Few});

  const qsizetype Loaded = Wizard.LoadedSystems.size();
  DefineTestProject(40);
  Wizard.Sections.ChartPages = true;
  TEnergyReportOutput Long(Wizard);
  Long.ExportSelection = 4;
  // Four pages a system and the summary page first.
  ASSERT_EQ(Long.Report().PlannedPageCount(), 161);
  const QString Question =
      u"The BMP export writes each of the 161 pages as a picture in full colour of 6.3 MB: 1.0 GB in all. "
      "Export the pages as BMP?"_s;
  Seam.QueueAnswer(TMsgResult::mrNo);
  Long.OutputReport(romExport);
  EXPECT_EQ(Seam.MessageTexts(), QStringList{Question});
  EXPECT_EQ(Seam.Messages().constFirst().Kind, TMsgKind::Confirmation);
  EXPECT_EQ(Seam.FileRequests().size(), 1) << "no file asked for after No";
  // Yes goes on to the file; cancelling that exports nothing either.
  Seam.QueueAnswer(TMsgResult::mrYes);
  Seam.QueueFileCancel();
  Long.OutputReport(romExport);
  EXPECT_EQ(Seam.MessageTexts(), QStringList(2, Question));
  EXPECT_EQ(Seam.FileRequests().size(), 2);
  EXPECT_EQ(Wizard.OutputFiles, QStringList{Few});
  EXPECT_EQ(Wizard.LoadedSystems.size(), Loaded) << "nothing prepared for the long report";
}

TEST(ReportTempFolder, IsPrivate) {
  const QString Folder = ReportTempFolder();
  ASSERT_FALSE(Folder.isEmpty());
  struct stat Info {};
  ASSERT_EQ(::stat(QFile::encodeName(Folder).constData(), &Info), 0);
  EXPECT_EQ(Info.st_mode & 0777, 0700u) << Folder.toStdString();
}

TEST(MailResult, XdgEmailCodesAndArguments) {
  EXPECT_EQ(MailResultOfXdgEmail(false, 0), MailNoMailProgram);
  EXPECT_EQ(MailResultOfXdgEmail(true, 0), MailSuccess);
  EXPECT_EQ(MailResultOfXdgEmail(true, 3), MailNoMailProgram);
  EXPECT_EQ(MailResultOfXdgEmail(true, 2), MailAttachmentNotFound);
  EXPECT_EQ(MailResultOfXdgEmail(true, 4), MailFailure);
  EXPECT_EQ(MailErrorWord(16), u"NO MESSAGES / BAD RECIPIENT"_s);
  EXPECT_EQ(MailErrorWord(7), u"UNKNOWN"_s);
  EXPECT_EQ(
      XdgEmailArguments(u"S"_s, u"B"_s, u"/t/a.pdf"_s, QString()),
      QStringList({u"--utf8"_s, u"--subject"_s, u"S"_s, u"--body"_s, u"B"_s, u"--attach"_s, u"/t/a.pdf"_s}));
}

// A fake xdg-email first on PATH records its arguments and exits with a chosen code.
class EmailTest : public EnergyReportOutputTest {
 protected:
  void SetUp() override {
    EnergyReportOutputTest::SetUp();
    m_path = qgetenv("PATH");
    const QString Script = Dir.filePath(u"xdg-email"_s);
    QFile File(Script);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(
        "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$FAKE_MAIL_LOG\"\nexit "
        "${FAKE_MAIL_EXIT:-0}\n");
    File.close();
    File.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(Dir.path()) + ":" + m_path);
    qputenv("FAKE_MAIL_LOG", QFile::encodeName(Dir.filePath(u"mail.log"_s)));
    // The attachment has a fixed name in the temporary folder, which is shared by every
    // program of the user: tests running side by side would otherwise write each other's.
    ProjectSession().Program.TempFolder = Dir.path();
  }
  void TearDown() override {
    ProjectSession().Program.TempFolder.clear();
    qputenv("PATH", m_path);
    qunsetenv("FAKE_MAIL_EXIT");
  }
  QStringList MailArguments() const {
    QFile Log(Dir.filePath(u"mail.log"_s));
    if (!Log.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(Log.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  QByteArray m_path;
};

TEST_F(EmailTest, SendsThePdfToTheCustomer) {
  TEnergyReportOutput Output(Wizard);
  TEmailReport Dialog(Output);
  Output.ShowEmailDialog = [&] {
    // What mode 0 does before the dialog shows modally.
    Dialog.Addr()->setText(Wizard.WizardFields().EmailFor());
    Dialog.Subject()->setText(u"Motor Energy Savings Report"_s);
  };
  Output.OutputReport(romEmail);
  EXPECT_EQ(Dialog.Addr()->text(), u"dana@example.com"_s);
  Dialog.CreateMailClick();
  EXPECT_EQ(Dialog.StatusHistory(),
            QStringList({u"Preparing attachment..."_s, u"Opening mail program..."_s, u"OK"_s}));
  // The attachment has the report's name, in a folder of its own in the private folder.
  const QString Attachment = Output.AttachmentPath;
  const QFileInfo Info(Attachment);
  EXPECT_EQ(Info.fileName(), u"Motor Energy Project.pdf"_s);
  EXPECT_EQ(QFileInfo(Info.absolutePath()).absolutePath(), QFileInfo(ReportTempFolder()).absoluteFilePath());
  struct stat Folder {};
  ASSERT_EQ(::stat(QFile::encodeName(Info.absolutePath()).constData(), &Folder), 0);
  EXPECT_EQ(Folder.st_mode & 0777, 0700u);
  EXPECT_TRUE(Info.exists());
  EXPECT_EQ(MailArguments(), QStringList({u"--utf8"_s, u"--subject"_s, u"Motor Energy Savings Report"_s,
                                          u"--body"_s, u"--attach"_s, Attachment, u"dana@example.com"_s}));
  EXPECT_TRUE(Seam.Messages().isEmpty());
  EXPECT_TRUE(Dialog.CreateMail()->isEnabled());
}

// Two copies of the program that mail at the same moment, or one that mails twice before
// the mail program has read the first attachment: each mail has its own file, which stays
// after the mail was handed over; only folders of mails a day old are cleared away.
TEST_F(EmailTest, EachMailHasItsOwnAttachmentThatOutlivesTheHandOver) {
  const QString Stale = ReportTempFolder() + u"/mail-stale1"_s;
  const QString Recent = ReportTempFolder() + u"/mail-recent"_s;
  for (const QString& Folder : {Stale, Recent}) {
    ASSERT_TRUE(QDir().mkpath(Folder));
    QFile File(Folder + u"/Motor Energy Project.pdf"_s);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  }
  const time_t TwoDaysAgo = ::time(nullptr) - 2 * 24 * 60 * 60;
  const struct utimbuf Old { TwoDaysAgo, TwoDaysAgo };
  ASSERT_EQ(::utime(QFile::encodeName(Stale).constData(), &Old), 0);

  TEnergyReportOutput First(Wizard);
  TEnergyReportOutput Second(Wizard);
  TEmailReport FirstDialog(First);
  TEmailReport SecondDialog(Second);
  FirstDialog.CreateMailClick();
  SecondDialog.CreateMailClick();
  EXPECT_NE(First.AttachmentPath, Second.AttachmentPath);
  for (const QString& Attachment : {First.AttachmentPath, Second.AttachmentPath}) {
    EXPECT_TRUE(Attachment.endsWith(u"/Motor Energy Project.pdf"_s)) << Attachment.toStdString();
    QFile File(Attachment);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << Attachment.toStdString();
    EXPECT_TRUE(File.read(5) == "%PDF-");
  }
  EXPECT_EQ(MailArguments().filter(u"Motor Energy Project.pdf"_s), QStringList{Second.AttachmentPath});
  EXPECT_FALSE(QFileInfo::exists(Stale));
  EXPECT_TRUE(QFileInfo::exists(Recent + u"/Motor Energy Project.pdf"_s));
  EXPECT_TRUE(Seam.Messages().isEmpty()) << Seam.MessageTexts().join(u'\n').toStdString();
}

TEST_F(EmailTest, MailProgramFailures) {
  TEnergyReportOutput Output(Wizard);
  TEmailReport Dialog(Output);
  qputenv("FAKE_MAIL_EXIT", "3");
  Dialog.CreateMailClick();
  qputenv("FAKE_MAIL_EXIT", "2");
  Dialog.CreateMailClick();
  qputenv("FAKE_MAIL_EXIT", "4");
  Dialog.CreateMailClick();
  const QStringList Texts = Seam.MessageTexts();
  ASSERT_EQ(Texts.size(), 3);
  EXPECT_TRUE(
      Texts[0].startsWith(u"No e-mail program is set up on this computer. The report was saved as"_s));
  EXPECT_TRUE(Texts[0].contains(u"Motor Energy Project.pdf"_s));
  EXPECT_EQ(Texts[1], u"Error detected while sending mail [ATTACHMENT NOT FOUND]"_s);
  // The composer failed to open (xdg-email exit 4): said, with where the report is.
  EXPECT_TRUE(Texts[2].startsWith(u"The e-mail program did not answer. The report was saved as"_s));
  EXPECT_TRUE(Texts[2].contains(u"Motor Energy Project.pdf"_s));
  EXPECT_EQ(Dialog.StatusHistory().constLast(), u"OK"_s);
}

TEST_F(EmailTest, AFullDiskStopsTheMailAndKeepsAnEarlierAttachment) {
  TEnergyReportOutput Output(Wizard);
  TEmailReport Dialog(Output);
  Dialog.CreateMailClick();
  const QString Earlier = Output.AttachmentPath;
  QFile EarlierFile(Earlier);
  ASSERT_TRUE(EarlierFile.open(QIODevice::ReadOnly));
  const QByteArray EarlierPdf = EarlierFile.readAll();
  EarlierFile.close();
  ASSERT_TRUE(QFile::remove(Dir.filePath(u"mail.log"_s)));
  const QStringList Folders = QDir(ReportTempFolder()).entryList({u"mail-*"_s}, QDir::Dirs);
  {
    TSafeFileWriteLimit Full(2000);
    Dialog.CreateMailClick();
  }
  EXPECT_EQ(Seam.MessageTexts(), QStringList{u"An error occurred during the e-mail / export process."_s});
  EXPECT_TRUE(MailArguments().isEmpty()) << "no mail with a cut-off attachment";
  ASSERT_TRUE(EarlierFile.open(QIODevice::ReadOnly));
  EXPECT_EQ(EarlierFile.readAll(), EarlierPdf);
  EXPECT_EQ(QDir(ReportTempFolder()).entryList({u"mail-*"_s}, QDir::Dirs), Folders)
      << "no folder left behind";
  EXPECT_TRUE(Dialog.CreateMail()->isEnabled());
}

}  // namespace
