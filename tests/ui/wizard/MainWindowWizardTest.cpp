// The wizard inside the main window: New Project shows it, a system added there is what
// Save As writes, and Open Project shows the file's system in the wizard.
#include "tests/ui/wizard/WizardInMainWindowFixture.h"

#include "data/ProjectSession.h"
#include "ui/mainwindow/AbstractProjectWizard.h"
#include "ui/wizard/ProjectWizard.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {}  // namespace

TEST_F(WizardInMainWindowTest, NewProjectEditedInTheWizardIsSavedAndOpenedAgain) {
  QString shownName;
  {
    // The runner answers each modal form NewProject shows. The kind dialog is set up as a
    // multi-system project. The wizard gets a project name and one stored system, then is closed.
    // Each form's own result is returned.
    TModalRunnerScope runner([&shownName](QDialog& form) {
      if (auto* kind = qobject_cast<TProjectKindDialog*>(&form)) kind->SetUpMultiSystemProject();
      if (auto* wizard = qobject_cast<TProjectWizard*>(&form)) {
        wizard->StartProject();
        wizard->findChild<QLineEdit*>(u"edtStp1_Proj"_s)->setText(u"Boiler house"_s);
        wizard->OpenNewSystem();
        wizard->findChild<QLineEdit*>(u"edtStp3_EditSyst_SystName"_s)->setText(u"Feed pump"_s);
        wizard->StoreNewSystem();
        wizard->CloseWizard();
      }
      return form.result();
    });
    Window().NewProject();
  }
  EXPECT_EQ(ProjectSession().SystemCount(), 1);
  EXPECT_TRUE(ProjectSession().IsModified());
  EXPECT_EQ(Window().Wizard().ProjectName(), u"Boiler house"_s);
  const QString file = FilePath(u"boiler.KTRVProj"_s);
  Shown().QueueFileName(file);
  Window().SaveProjectAs();
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray text = saved.readAll();
  // The saved text holds the system name as an APP line ending in CRLF, and the project name
  // somewhere.
  EXPECT_TRUE(text.contains("APP=Feed pump\r\n"));
  EXPECT_TRUE(text.contains("Boiler house"));

  // Closing first means the reopened wizard can only show the name read back from the file.
  Window().CloseProject();
  TModalRunnerScope runner([&shownName](QDialog& form) {
    if (auto* wizard = qobject_cast<TProjectWizard*>(&form)) {
      // shownName captures the wizard's project field during opening, for comparison after
      // OpenProjectFile returns.
      EXPECT_EQ(wizard->FormMode(), fmMainPage);
      shownName = wizard->findChild<QLineEdit*>(u"edtStp1_Proj"_s)->text();
    }
    return form.result();
  });
  EXPECT_TRUE(Window().OpenProjectFile(file, false));
  EXPECT_EQ(shownName, u"Boiler house"_s);
  EXPECT_EQ(ProjectSession().SystemCount(), 1);
}
