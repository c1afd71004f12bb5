// The system data rows of the load and efficiency bases: printed for the systems whose values
// differ from the defaults, absent from projects that keep them.
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "report/energy/EnergyReport.h"
#include "report/engine/PreparedReport.h"
#include "report/results/ResultFormat.h"
#include "testsupport/FakeReportWizard.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool HasText(const TPreparedPage& Page, const QString& Text) {
  return std::any_of(Page.Ops.begin(), Page.Ops.end(),
                     [&](const TPreparedOp& Op) { return Op.Text == Text; });
}

// The texts of the system data page of each system, in report order.
QList<const TPreparedPage*> SystemDataPages(const TPreparedReport& Prepared) {
  QList<const TPreparedPage*> Pages;
  for (const TPreparedPage& Page : Prepared.Pages)
    if (Page.Name == u"Page2") Pages << &Page;
  return Pages;
}

TEST(EnergyReportLoadRowsTest, RowsAppearOnlyForSystemsThatUseThem) {
  DefineTestProject(2);
  TFakeReportWizard Wizard;
  Wizard.Sections.ChartPages = false;
  const auto Prepare = [&Wizard](TPreparedReport& Prepared) {
    TEnergyReport Report(Wizard);
    ASSERT_TRUE(Report.Prepare(Prepared).IsOk());
  };
  TPreparedReport Defaults;
  Prepare(Defaults);
  for (const TPreparedPage* Page : SystemDataPages(Defaults))
    for (const QString& Caption : {u"Load:"_s, u"Old Motor Basis:"_s, u"New Motor Basis:"_s})
      EXPECT_FALSE(HasText(*Page, Caption)) << Caption.toStdString();

  TEnergySystem& Second = *ProjectAnalysis()->SystemAnalysis(2);
  Second.SetMotor_LoadPercent(60);
  Second.SetMotor_EfficiencyBasis(ebPartLoadModel);
  Second.SetMotor_ConstantLossShare(30);
  TPreparedReport Used;
  Prepare(Used);
  const QList<const TPreparedPage*> Pages = SystemDataPages(Used);
  ASSERT_EQ(Pages.size(), 2);
  EXPECT_FALSE(HasText(*Pages[0], u"Load:"_s)) << "system 1 keeps the defaults";
  EXPECT_TRUE(HasText(*Pages[1], u"Load:"_s));
  EXPECT_TRUE(HasText(*Pages[1], FormatN(60, {}, u"%"_s)));
  EXPECT_TRUE(HasText(*Pages[1], u"Old Motor Basis:"_s));
  EXPECT_TRUE(HasText(*Pages[1], u"Part-load model ("_s + FormatN(30, {}, u"%"_s) + u')'));
  EXPECT_FALSE(HasText(*Pages[1], u"New Motor Basis:"_s)) << "the new motor keeps its nameplate value";
}

}  // namespace
