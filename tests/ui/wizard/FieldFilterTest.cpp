// The key filters and validators of the wizard's fields: the project file's delimiters
// never get in, typed or pasted, and a long loaded text is kept whole.
#include "data/ProjectSession.h"
#include "tests/ui/wizard/WizardTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace Qt::StringLiterals;

TEST_F(WizardTest, FieldsKeepTheProjectFileDelimitersOut) {
  NewProject(0);
  for (const QString& name : {u"edtStp1_Proj"_s, u"edtStp2_UtilName"_s, u"edtStp3_EditSyst_SystName"_s,
                              u"edtStp3_EditSyst_CataNumb"_s}) {
    auto* edit = Find<QLineEdit>(name);
    edit->clear();
    QTest::keyClicks(edit, u"a[b=c]d"_s);
    EXPECT_EQ(edit->text(), u"abcd"_s) << name.toStdString();
    QApplication::clipboard()->setText(u"[x=y]"_s);
    edit->paste();
    EXPECT_EQ(edit->text(), u"abcdxy"_s) << name.toStdString();
  }
}

// A text of an opened file keeps its delimiters; only what a person adds is filtered.
TEST_F(WizardTest, LoadedTextsKeepTheDelimitersAndEditsAddNone) {
  NewProject(0);
  ProjectSession().Customer.Project = u"Plant [North] = Phase 2"_s;
  Wizard->LoadCustomerInfoToForm();
  auto* edit = Find<QLineEdit>(u"edtStp1_Proj"_s);
  EXPECT_EQ(edit->text(), u"Plant [North] = Phase 2"_s);
  edit->end(false);
  QApplication::clipboard()->setText(u" [x=y]"_s);
  edit->paste();
  EXPECT_EQ(edit->text(), u"Plant [North] = Phase 2 xy"_s);
  edit->home(false);
  QTest::keyClicks(edit, u"=A["_s);
  EXPECT_EQ(edit->text(), u"APlant [North] = Phase 2 xy"_s);
  edit->setSelection(8, 5);  // "North" replaced by a pasted "[South]"
  QApplication::clipboard()->setText(u"[South]"_s);
  edit->paste();
  EXPECT_EQ(edit->text(), u"APlant [South] = Phase 2 xy"_s);
}

TEST_F(WizardTest, TypingLimitsAndDigitFilters) {
  NewProject(0);
  auto* zip = Find<QLineEdit>(u"edtStp1_Zip"_s);
  QTest::keyClicks(zip, u"12a34567"_s);
  EXPECT_EQ(zip->text(), u"12345"_s);
  auto* state = Find<QLineEdit>(u"edtStp1_Stat"_s);
  QTest::keyClicks(state, u"CAL"_s);
  EXPECT_EQ(state->text(), u"CA"_s);
  auto* power = Find<QLineEdit>(u"A108"_s);
  power->clear();
  QTest::keyClicks(power, u"1x2,5.5"_s);
  EXPECT_EQ(power->text(), u"12,5.5"_s);
  // Text set by the program is never cut.
  const QString longName(60, u'n');
  ProjectSession().Customer.Project = longName;
  Wizard->LoadCustomerInfoToForm();
  EXPECT_EQ(Find<QLineEdit>(u"edtStp1_Proj"_s)->text(), longName);
  EXPECT_FALSE(ProjectSession().IsModified());
}

TEST_F(WizardTest, EditingCustomerFieldsMarksTheProjectModified) {
  NewProject(0);
  ProjectSession().SetModified(false);
  QTest::keyClicks(Find<QLineEdit>(u"edtStp1_Comp"_s), u"Acme"_s);
  EXPECT_TRUE(ProjectSession().IsModified());
  Wizard->ClearCustomer();
  EXPECT_TRUE(Find<QLineEdit>(u"edtStp1_Comp"_s)->text().isEmpty());
}
