// Program Setup as the main window shows it: OK without changes, a project's own
// currency, the metric/English conversion of the CO2 factors and the logo dialog.
#include "tests/ui/mainwindow/MainWindowFixture.h"

#include "data/ProjectSession.h"
#include "ui/setup/CompanyLogoDialog.h"
#include "ui/setup/ProgramSetupDialog.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs Program Setup from the main window with `act` doing what the person does, then OK.
void RunProgramSetup(TMainWindow& window, const std::function<void(TProgramSetupDialog&)>& act) {
  TModalRunnerScope runner([&act](QDialog& form) {
    if (auto* setup = qobject_cast<TProgramSetupDialog*>(&form)) {
      act(*setup);
      setup->OKClick();
    }
    return form.result();
  });
  window.OpenProgramSetup();
}

template <typename T>
T* Control(QWidget& form, const QString& name) {
  T* control = form.findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

void Type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QMetaObject::invokeMethod(edit, &QLineEdit::editingFinished);
}

}  // namespace

TEST_F(MainWindowTest, ProgramSetupOkWithoutChangesKeepsProjectModified) {
  NewProject(TKind::Single);
  for (const bool modified : {false, true}) {
    if (modified) ProjectSession().Customer.Project = u"Edited"_s;
    RunProgramSetup(Window(), [](TProgramSetupDialog& setup) {
      EXPECT_FALSE(Control<QLabel>(setup, u"lblActiveProjectSettings"_s)->isHidden());
    });
    EXPECT_EQ(ProjectSession().IsModified(), modified);
  }
}

TEST_F(MainWindowTest, CurrencyChangeBelongsToTheOpenProjectNotTheStore) {
  TSettingsStore store;
  store.SetPath(u"SOFTWARE\\CORVANE\\KTRV32M_US\\SETUP"_s);
  store.WriteString(u"PROGRAM"_s, u"CC"_s, u"EURO"_s);
  RunProgramSetup(Window(), [](TProgramSetupDialog& setup) {
    EXPECT_TRUE(Control<QLabel>(setup, u"lblActiveProjectSettings"_s)->isHidden());
    // The limit of 3 characters holds for typing only: a longer stored text stays whole.
    QLineEdit* custom = Control<QLineEdit>(setup, u"edtCustomCurrency"_s);
    EXPECT_EQ(custom->text(), u"EURO"_s);
    custom->clear();
    QTest::keyClicks(custom, u"CHFX"_s);
    EXPECT_EQ(custom->text(), u"CHF"_s);
  });
  EXPECT_EQ(ProjectSession().Settings.CustomCurrency, u"CHF"_s);
  const QString storedCurrency = StoredValue(u"PROGRAM"_s, u"CS"_s);
  EXPECT_EQ(storedCurrency, u"1"_s);

  NewProject(TKind::Single);
  RunProgramSetup(
      Window(), [](TProgramSetupDialog& setup) { Control<QRadioButton>(setup, u"rdoCurrency2"_s)->click(); });
  EXPECT_EQ(ProjectSession().Settings.CurrencyMode, 2);
  EXPECT_EQ(ProjectSession().Settings.CurrencySymbol, u"£"_s);
  EXPECT_TRUE(ProjectSession().IsModified());
  EXPECT_EQ(StoredValue(u"PROGRAM"_s, u"CS"_s), storedCurrency);

  Shown().QueueAnswer(TMsgResult::mrNo);
  ASSERT_TRUE(Window().CloseActiveProject());
  EXPECT_EQ(ProjectSession().Settings.CurrencyMode, 1);
  EXPECT_EQ(ProjectSession().Settings.CurrencySymbol, u"$"_s);
}

TEST_F(MainWindowTest, MetricChoiceConvertsDisplayedFactorsOnlyOnARealChange) {
  RunProgramSetup(Window(), [](TProgramSetupDialog& setup) {
    QLineEdit* coal = Control<QLineEdit>(setup, u"CfpLbs1"_s);
    QLabel* weight = Control<QLabel>(setup, u"lblWeightUnit"_s);
    EXPECT_EQ(coal->text(), u"0.705"_s);
    EXPECT_TRUE(weight->text().startsWith(u"lbs"_s));
    Type(coal, u"3"_s);  // above the range: corrected with a beep
    EXPECT_EQ(coal->text(), u"2.000"_s);

    Control<QRadioButton>(setup, u"rdoMetric"_s)->click();
    EXPECT_EQ(coal->text(), u"0.907"_s);
    EXPECT_TRUE(weight->text().startsWith(u"kg"_s));
    Control<QRadioButton>(setup, u"rdoMetric"_s)->click();
    EXPECT_EQ(coal->text(), u"0.907"_s) << "a second click on the same choice converts nothing";
    Control<QRadioButton>(setup, u"rdoEnglish"_s)->click();
    EXPECT_EQ(coal->text(), u"2.000"_s);

    // The natural gas field takes digits and separators only.
    QLineEdit* gas = Control<QLineEdit>(setup, u"CfpLbs2"_s);
    gas->clear();
    QTest::keyClicks(gas, u"1x.5"_s);
    EXPECT_EQ(gas->text(), u"1.5"_s);
  });
  EXPECT_EQ(Shown().Beeps(), 1);
  EXPECT_FALSE(ProjectSession().Settings.MetricUnits);
  EXPECT_EQ(StoredValue(u"CARBONFP"_s, u"CBFPCONV1"_s), u"2.000"_s);
}

TEST_F(MainWindowTest, LogoDialogCancelRestoresAndInvalidPictureIsNotTaken) {
  const QString picture = FilePath(u"logo.bmp"_s);
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  ASSERT_TRUE(image.save(picture));
  const QString notPicture = FilePath(u"logo.jpg"_s);
  QFile bad(notPicture);
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a picture");
  bad.close();

  // The runner selects a file in the logo dialog, then answers `ok` or cancels.
  auto pickLogo = [this](const QString& file, bool ok) {
    TModalRunnerScope runner([file, ok](QDialog& form) {
      if (auto* logo = qobject_cast<TCompanyLogoDialog*>(&form)) {
        logo->SelectFileClick();
        logo->findChild<QPushButton*>(ok ? u"btnOK"_s : u"btnCancel"_s)->click();
      }
      return form.result();
    });
    Shown().QueueFileName(file);
    Window().ProgramSetup()->findChild<QPushButton*>(u"btnSelectLogo"_s)->click();
  };
  QLineEdit* field = Window().ProgramSetup()->findChild<QLineEdit*>(u"edtLogoFileName"_s);

  pickLogo(picture, true);
  EXPECT_EQ(field->text(), picture);
  EXPECT_EQ(field->toolTip(), picture);
  EXPECT_EQ(Shown().FileRequests().at(0).Filter, TCompanyLogoDialog::PictureFilter());

  pickLogo(notPicture, false);
  EXPECT_EQ(ProjectSession().Settings.LogoFileName, picture) << "Cancel restores the name held before";
  EXPECT_EQ(field->text(), picture);

  Shown().Clear();
  pickLogo(notPicture, true);
  EXPECT_EQ(Shown().MessageTexts(), QStringList{u"Invalid graphic format, company logo not loaded."_s});
  EXPECT_EQ(ProjectSession().Settings.LogoFileName, notPicture) << "OK keeps the new name";
  EXPECT_EQ(field->text(), picture) << "but the field is not updated";
}
