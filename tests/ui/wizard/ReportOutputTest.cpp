// Step 5's export way: the chosen format, the file name asked through the dialog seam, and
// the report of the opened project written to it.
#include "WizardTestSupport.h"

#include "CliWizardCommands.h"

#include "EnergyReportOutput.h"
#include "help/Link.h"

#include <QComboBox>
#include <QDir>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

TEST_F(WizardTest, Step5ExportWritesTheReportToTheChosenFile) {
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, QStringLiteral(WATTLORE_EXAMPLES "/Example.KTRVProj")));
  auto* formats = Find<QComboBox>(u"ExportSelection"_s);
  ASSERT_EQ(formats->count(), ExportSelectionItems().size());
  EXPECT_EQ(formats->currentIndex(), 0);

  QTemporaryDir folder;
  const QString pdf = folder.filePath(u"report.pdf"_s);
  Seam.QueueFileName(pdf);
  Find<TLink>(u"ExportButton"_s)->Click();
  EXPECT_TRUE(Seam.MessageTexts().isEmpty()) << Seam.MessageTexts().join(u'\n').toStdString();
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF-"));

  // Cancelling the file dialog writes nothing.
  formats->setCurrentIndex(2);
  Seam.QueueFileCancel();
  Wizard->ExportButtonClick();
  EXPECT_TRUE(folder.isValid());
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"report.pdf"_s});
}
