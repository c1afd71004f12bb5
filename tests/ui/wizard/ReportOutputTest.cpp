// Step 5's report ways on the opened example project: export in the chosen format to the file
// asked through the dialog seam, the preview window, printing through the printer dialog and
// the e-mail dialog handing the PDF to the mail program.
#include "tests/ui/wizard/WizardTestSupport.h"

#include "cli/CliProjectCommands.h"
#include "testsupport/WizardOpening.h"

#include "report/energy/EmailReport.h"
#include "report/energy/EnergyReportOutput.h"
#include "report/engine/ReportPreviewWindow.h"
#include "report/results/MarkedChart.h"
#include "ui/help/LinkLabel.h"

#include <QComboBox>
#include <QDir>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Runs `check` on the next modal window of kind TWindow once it is open (other modal
// windows, such as the progress display, come and go before it), then closes it.
template <typename TWindow>
void OnNextModal(std::function<void(TWindow&)> check, int attemptsLeft = 3000) {
  QTimer::singleShot(10, [check, attemptsLeft] {
    auto* window = qobject_cast<TWindow*>(QApplication::activeModalWidget());
    if (window == nullptr) {
      if (attemptsLeft > 0)
        OnNextModal<TWindow>(check, attemptsLeft - 1);
      else
        ADD_FAILURE() << "no modal window of the expected kind";
      return;
    }
    check(*window);
    window->close();
  });
}

QString PdfText(const QString& pdf) {
  QProcess process;
  process.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
  process.waitForFinished();
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

TEST_F(WizardTest, Step5ExportWritesTheReportToTheChosenFile) {
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, QStringLiteral(WATTLORE_EXAMPLES "/Example.KTRVProj")));
  auto* formats = Find<QComboBox>(u"ExportSelection"_s);
  ASSERT_EQ(formats->count(), ExportSelectionItems().size());
  EXPECT_EQ(formats->currentIndex(), 0);

  QTemporaryDir folder;
  const QString pdf = folder.filePath(u"report.pdf"_s);
  Seam.QueueFileName(pdf);
  Find<TLinkLabel>(u"ExportButton"_s)->Click();
  EXPECT_TRUE(Seam.MessageTexts().isEmpty()) << Seam.MessageTexts().join(u'\n').toStdString();
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
  // The wizard's status line names the file.
  EXPECT_EQ(Wizard->StatusBar()->currentMessage(), u"Report exported to "_s + QDir::toNativeSeparators(pdf));

  // Cancelling the file dialog writes nothing and says nothing new.
  Wizard->StatusBar()->clearMessage();
  formats->setCurrentIndex(2);
  Seam.QueueFileCancel();
  Wizard->ExportReport();
  EXPECT_TRUE(Wizard->StatusBar()->currentMessage().isEmpty());
  EXPECT_TRUE(folder.isValid());
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"report.pdf"_s});
}

TEST_F(WizardTest, Step5PreviewPrintAndEmailShowTheWholeReport) {
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, QStringLiteral(WATTLORE_EXAMPLES "/Example.KTRVProj")));
  // The report sections of a settings store without a choice: the summary page first, then
  // system data and every chart.
  Wizard->FormShow();

  TMarkedChart* payback = Wizard->Results().Chart(u"PaybackChart1"_s);
  ASSERT_NE(payback, nullptr);
  const QRectF onScreen(0, 0, 500, 300);
  payback->setGeometry(onScreen);
  int previewPages = 0;
  OnNextModal<TReportPreviewWindow>(
      [&](TReportPreviewWindow& preview) { previewPages = preview.PageCount(); });
  Find<TLinkLabel>(u"Image3"_s)->Click();
  EXPECT_EQ(previewPages, 5);
  EXPECT_FALSE(Find<QLabel>(u"WaitLabel01"_s)->isVisibleTo(Wizard.get()));
  EXPECT_EQ(payback->geometry(), onScreen);  // drawn at the picture size, given back afterwards

  QTemporaryDir folder;
  const QString printed = folder.filePath(u"printed.pdf"_s);
  Seam.QueuePrintDialog(false);
  Find<TLinkLabel>(u"Image6"_s)->Click();
  EXPECT_FALSE(QFile::exists(printed));
  Seam.QueuePrintDialog(true, printed);
  Find<TLinkLabel>(u"Image6"_s)->Click();
  EXPECT_EQ(Seam.PrintDialogs(), 2);
  const QString text = PdfText(printed);
  EXPECT_TRUE(text.contains(u"Supply fan 1"_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"Page 5 of 5"_s)) << text.toStdString();

  TEmailReport& email = Wizard->EmailReport();
  QStringList sent;
  email.Send = [&](const QString& subject, const QString&, const QString& attachment, const QString&) {
    sent << subject << attachment;
    return 0;
  };
  OnNextModal<TEmailReport>([](TEmailReport& dialog) { dialog.CreateMailClick(); });
  Find<TLinkLabel>(u"EmailButton"_s)->Click();
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(sent[0], u"Motor Energy Savings Report"_s);
  EXPECT_TRUE(sent[1].endsWith(u"/Example.pdf"_s)) << sent[1].toStdString();
  EXPECT_TRUE(PdfText(sent[1]).contains(u"Page 5 of 5"_s));
  EXPECT_EQ(email.StatusHistory().last(), u"OK"_s);
  EXPECT_TRUE(Seam.MessageTexts().isEmpty()) << Seam.MessageTexts().join(u'\n').toStdString();
}
