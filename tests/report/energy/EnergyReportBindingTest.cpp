// The energy report's binding: the values it prints are the wizard's label texts, the pages
// follow the section selection, and named views get their texts and pictures.
#include "data/SettingsStore.h"
#include "report/energy/EnergyReport.h"
#include "report/energy/EnergyReportOutput.h"
#include "report/engine/PreparedReport.h"
#include "testsupport/FakeReportWizard.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class EnergyReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DefineTestProject(3);
    // The tests read the system pages by their place: no summary page before them.
    Wizard.Sections.SummaryFirst = false;
  }

  // Page names of a prepared report with their record numbers, e.g. "Page2/0".
  static QStringList PageList(const TPreparedReport& Prepared) {
    QStringList Pages;
    for (const TPreparedPage& Page : Prepared.Pages) Pages << u"%1/%2"_s.arg(Page.Name).arg(Page.RecordNo);
    return Pages;
  }
  static int Count(const TPreparedPage& Page, TPreparedOpKind Kind) {
    return int(std::count_if(Page.Ops.begin(), Page.Ops.end(),
                             [Kind](const TPreparedOp& Op) { return Op.Kind == Kind; }));
  }
  static bool HasText(const TPreparedPage& Page, const QString& Text) {
    return std::any_of(Page.Ops.begin(), Page.Ops.end(),
                       [&](const TPreparedOp& Op) { return Op.Text == Text; });
  }

  TFakeReportWizard Wizard;
};

// Five pages of the report and the two optional life-cycle pages.
TEST_F(EnergyReportTest, TemplateHasSevenPagesOfLetterPaper) {
  const TReportTemplate& Template = EnergyReportTemplate();
  ASSERT_EQ(Template.Pages().size(), 7u);
  for (const TReportPageTemplate& Page : Template.Pages()) {
    EXPECT_DOUBLE_EQ(Page.PaperWidth(), 215.9);
    EXPECT_DOUBLE_EQ(Page.PaperHeight(), 279.4);
    EXPECT_DOUBLE_EQ(Page.MarginLeft(), 10.0);
  }
}

TEST_F(EnergyReportTest, PagesFollowTheSectionSelection) {
  struct TCase {
    const char* What;
    bool Summary, SystemData, ChartPages;
    std::array<bool, 8> Charts;
    QStringList Pages;
    std::vector<int> PicturesPerChartPage;  // pictures on pages 3, 4, 5 of the first system
  };
  const std::array<bool, 8> All{false, true, false, true, true, true, true, false};
  const std::array<bool, 8> Six{false, true, false, true, true, true, true, true};
  const std::array<bool, 8> Two{false, true, false, false, false, true, false, false};
  const std::array<bool, 8> Three{false, false, false, true, true, true, false, false};
  ASSERT_EQ(TEnergyReportSections().Charts, All);  // "Efficiency vs load" is off by default
  const TCase Cases[] = {
      {"summary only", true, true, true, All, {u"Page1/0"_s}, {}},
      {"system data without charts", false, true, false, All, {u"Page2/0"_s, u"Page2/1"_s, u"Page2/2"_s}, {}},
      {"five charts",
       false,
       true,
       true,
       All,
       {u"Page2/0"_s, u"Page3/0"_s, u"Page4/0"_s, u"Page5/0"_s, u"Page2/1"_s, u"Page3/1"_s, u"Page4/1"_s,
        u"Page5/1"_s, u"Page2/2"_s, u"Page3/2"_s, u"Page4/2"_s, u"Page5/2"_s},
       {2, 2, 1}},
      {"five charts and the efficiency chart",
       false,
       true,
       true,
       Six,
       {u"Page2/0"_s, u"Page3/0"_s, u"Page4/0"_s, u"Page5/0"_s, u"Page2/1"_s, u"Page3/1"_s, u"Page4/1"_s,
        u"Page5/1"_s, u"Page2/2"_s, u"Page3/2"_s, u"Page4/2"_s, u"Page5/2"_s},
       {2, 2, 2}},
      {"three charts",
       false,
       true,
       true,
       Three,
       {u"Page2/0"_s, u"Page3/0"_s, u"Page4/0"_s, u"Page2/1"_s, u"Page3/1"_s, u"Page4/1"_s, u"Page2/2"_s,
        u"Page3/2"_s, u"Page4/2"_s},
       {2, 1}},
      {"two charts, no system data",
       false,
       false,
       true,
       Two,
       {u"Page3/0"_s, u"Page3/1"_s, u"Page3/2"_s},
       {2}},
      {"charts chosen, chart pages off",
       false,
       true,
       false,
       Two,
       {u"Page2/0"_s, u"Page2/1"_s, u"Page2/2"_s},
       {}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    Wizard.Sections = {Case.Summary, Case.SystemData, Case.ChartPages, Case.Charts};
    Wizard.Sections.SummaryFirst = false;
    Wizard.LoadedSystems.clear();
    TEnergyReport Report(Wizard);
    TPreparedReport Prepared;
    ASSERT_TRUE(Report.Prepare(Prepared).IsOk());
    EXPECT_EQ(PageList(Prepared), Case.Pages);
    EXPECT_EQ(Wizard.LoadedSystems, Case.Summary ? QList<std::int32_t>{1} : QList<std::int32_t>({1, 2, 3}));
    int ChartPage = 0;
    for (const TPreparedPage& Page : Prepared.Pages)
      if (Page.RecordNo == 0 && Page.Name != u"Page1" && Page.Name != u"Page2") {
        EXPECT_EQ(Count(Page, TPreparedOpKind::Picture),
                  Case.PicturesPerChartPage.at(std::size_t(ChartPage++)))
            << Page.Name.toStdString();
      }
    EXPECT_EQ(ChartPage, int(Case.PicturesPerChartPage.size()));
  }
}

// A stream that keeps the count it was told and the pages it got.
struct TToldPages final : TReportPageStream {
  void Begin(const QString&, int ExpectedPages) override { Expected = ExpectedPages; }
  void AddPage(TPreparedPage Page) override { Pages.push_back(std::move(Page)); }
  int Expected = 0;
  std::vector<TPreparedPage> Pages;
};

// The page count told before the run, which lets an output write pages while later ones are
// prepared, is the count the run prints for every selection.
TEST_F(EnergyReportTest, PageCountToldBeforehandIsThePreparedOne) {
  const auto With = [](auto Change) {
    TEnergyReportSections Sections;
    Change(Sections);
    return Sections;
  };
  const TEnergyReportSections Selections[] = {
      TEnergyReportSections(),
      With([](TEnergyReportSections& S) { S.SummaryFirst = false; }),
      With([](TEnergyReportSections& S) { S.SummaryOnly = true; }),
      With([](TEnergyReportSections& S) { S.LifeCyclePages = S.SummaryFirst = true; }),
      With([](TEnergyReportSections& S) {
        S.LifeCyclePages = true;
        S.SystemData = false;
        S.Charts = {false, false, false, false, false, true, false, true};
      }),
      With([](TEnergyReportSections& S) {
        S.SummaryFirst = true;
        S.ChartPages = false;
      }),
  };
  for (const TEnergyReportSections& Sections : Selections) {
    SCOPED_TRACE(testing::Message() << "life cycle " << Sections.LifeCyclePages << ", summary first "
                                    << Sections.SummaryFirst << ", summary only " << Sections.SummaryOnly);
    Wizard.Sections = Sections;
    TEnergyReport Report(Wizard);
    TPreparedReport Prepared;
    TToldPages Stream;
    ASSERT_TRUE(Report.Prepare(Prepared, {}, &Stream).IsOk());
    EXPECT_EQ(Stream.Expected, Prepared.PageCount());
    ASSERT_EQ(Stream.Pages.size(), Prepared.Pages.size());
    for (std::size_t P = 0; P < Prepared.Pages.size(); ++P)
      EXPECT_EQ(Stream.Pages[P].Ops.size(), Prepared.Pages[P].Ops.size()) << P;
  }
}

TEST_F(EnergyReportTest, SummaryShowsProjectTotalsOfAllSystems) {
  Wizard.Sections.SummaryOnly = true;
  TEnergyReport Report(Wizard);
  TPreparedReport Prepared;
  ASSERT_TRUE(Report.Prepare(Prepared).IsOk());
  ASSERT_EQ(Prepared.PageCount(), 1);
  for (const char* Label :
       {"Tot_Present_Kw3", "Tot_Kw_System3", "Tot_Kw_Saved3", "Tot_Multi3", "PaybackLabel023",
        "Tot_Co2_Saved3", "lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj"})
    EXPECT_TRUE(HasText(Prepared.Pages[0], Wizard.Text(QString::fromLatin1(Label)))) << Label;
  EXPECT_TRUE(HasText(Prepared.Pages[0], u"Cascade Valley Electric Cooperative"_s));
  EXPECT_TRUE(HasText(Prepared.Pages[0],
                      u"Dana Whitfield\nRiverside Paper Mill\n1200 Mill Road\nSpringfield, OR 97477"_s));
}

TEST_F(EnergyReportTest, NamesAreMatchedWithoutCaseAndUnknownNamesAreEmpty) {
  TEnergyReport Report(Wizard);
  ASSERT_TRUE(Wizard.LoadReportSystem(2));
  Report.Values().SetSystem(2);
  const QString Power = Wizard.Text(u"lblStp3_ProjMgmt_MotrPowr_Valu"_s);
  ASSERT_FALSE(Power.isEmpty());
  EXPECT_EQ(Report.Values().Value(u"field_motrpowr"_s), Power);
  EXPECT_EQ(Report.Values().Value(u"ArrayDS.\"FIELD_MOTRPOWR\""_s), Power);
  EXPECT_EQ(Report.Values().Value(u"Label_MotrPowr"_s), u"Motor Power:"_s);
  EXPECT_EQ(Report.Values().Value(u"No_Such_Field"_s), QString());
  EXPECT_EQ(Report.Values().Value(QString()), QString());
}

TEST_F(EnergyReportTest, ComputedValues) {
  TEnergyReport Report(Wizard);
  TEnergyReportValues& V = Report.Values();
  // System 2: hours per day 24 x 7 x 52 (8736 counts as 8760), yearly rebate.
  ASSERT_TRUE(Wizard.LoadReportSystem(2));
  V.SetSystem(2);
  EXPECT_EQ(V.Value(u"Field_TotalHours"_s), u"8,760 Hours/Year"_s);
  EXPECT_EQ(V.Value(u"Field_Operation01"_s), u"24 Hours"_s);
  EXPECT_EQ(V.Value(u"Field_Operation02"_s), u"7 Days"_s);
  EXPECT_EQ(V.Value(u"Field_Opr_Label2"_s), u"Days per Week:"_s);
  EXPECT_EQ(V.Value(u"Field_TimeHFlow100"_s), u"8,760"_s);
  EXPECT_EQ(V.Value(u"Field_TimeFlow100"_s), u"100 %"_s);
  EXPECT_EQ(V.Value(u"Field_Rate100"_s), u"B"_s);
  EXPECT_EQ(V.Value(u"Field_TotHours_Label"_s), u"Total Hours:"_s);
  EXPECT_EQ(V.Value(u"Field_TotalPaybackY303"_s), Wizard.Text(u"Tot_Util_Rebate_Year3"_s));
  EXPECT_EQ(V.Value(u"Field_FlowMiniHead"_s), QString());  // a fan
  // System 3: hours entered per year, one-time rebate.
  ASSERT_TRUE(Wizard.LoadReportSystem(3));
  V.SetSystem(3);
  EXPECT_EQ(V.Value(u"Field_TotalHours"_s), u"6,003 Hours"_s);
  EXPECT_EQ(V.Value(u"Field_Operation01"_s), u"6,003 Hours"_s);
  EXPECT_EQ(V.Value(u"Field_Operation02"_s), u" "_s);
  EXPECT_EQ(V.Value(u"Field_Opr_Label3"_s), u" "_s);
  EXPECT_EQ(V.Value(u"Field_TotalPaybackY203"_s), QString());
  EXPECT_FALSE(V.Value(u"Field_TotalPaybackY103"_s).isEmpty());
}

TEST_F(EnergyReportTest, RtfRunLeavesOutTheSavingsFrameShapeOnly) {
  Wizard.Sections.ChartPages = false;
  TEnergyReport Report(Wizard);
  TPreparedReport Normal, Rtf;
  ASSERT_TRUE(Report.Prepare(Normal).IsOk());
  Report.RtfExportActive = true;
  ASSERT_TRUE(Report.Prepare(Rtf).IsOk());
  ASSERT_EQ(Normal.PageCount(), Rtf.PageCount());
  EXPECT_EQ(Count(Rtf.Pages[0], TPreparedOpKind::Rect), Count(Normal.Pages[0], TPreparedOpKind::Rect) - 1);
  EXPECT_EQ(Count(Rtf.Pages[0], TPreparedOpKind::Text), Count(Normal.Pages[0], TPreparedOpKind::Text));
  EXPECT_TRUE(HasText(Rtf.Pages[0], u"Estimated Energy Savings"_s));
}

TEST_F(EnergyReportTest, LayoutClosesGapsOfHiddenViews) {
  TReportTemplate Design = EnergyReportTemplate();
  TReportTemplate Run = Design;
  ApplyEnergyReportLayout(Run);
  TReportPageTemplate& Page1 = *Run.FindPage(u"Page1"_s);
  // The utility rate pair takes the place of the hidden demand charge pair.
  EXPECT_DOUBLE_EQ(Page1.FindView(u"Pge1_Label_UtilRate"_s)->Left(),
                   Design.FindView(u"Pge1_Label_UtilDmndChrg"_s)->Left());
  EXPECT_DOUBLE_EQ(Page1.FindView(u"fmvPge1_UtilRate_Valu"_s)->Left(),
                   Design.FindView(u"fmvPge1_UtilDmndChrg_Valu"_s)->Left());
  TReportPageTemplate& Page2 = *Run.FindPage(u"Page2"_s);
  const TReportView* Power = Page2.FindView(u"Row1_Label_MotrPowr"_s);
  const TReportView* Rewound = Page2.FindView(u"Row1_Label_MotrNumbOfTimeRwnd"_s);
  EXPECT_DOUBLE_EQ(Rewound->Top(), Power->Top() + Power->Height() + 1);  // three hidden rows between
  // The duty-cycle frame is hidden: the second column moves right by its 70 mm.
  const TReportView* Designed = Design.FindView(u"Row2_Label_DrivPric"_s);
  EXPECT_DOUBLE_EQ(Page2.FindView(u"Row2_Label_DrivPric"_s)->Left(), Designed->Left() + 70);
  EXPECT_DOUBLE_EQ(Page2.FindView(u"Main_Data_Frame"_s)->Width(), 195.9);
}

// Every value printed on a system's data page is the text of the wizard label it copies.
TEST_F(EnergyReportTest, PdfTextEqualsTheWizardLabels) {
  DefineTestProject(2);
  Wizard.Sections.ChartPages = false;
  TEnergyReportOutput Output(Wizard);
  QTemporaryDir Dir;
  const QString Pdf = Dir.filePath(u"report.pdf"_s);
  ASSERT_TRUE(Output.WriteReport(TReportExportFormat::Pdf, Pdf).IsOk());
  const QStringList Fields{u"Application_Name"_s,
                           u"Field_MotrEffc"_s,
                           u"Field_DrivMotrEffc"_s,
                           u"Field_MotrPowr"_s,
                           u"Field_MotrNumbOfTimeRwnd"_s,
                           u"Field_MotrEffcLostPerRwnd"_s,
                           u"Field_DrivPric"_s,
                           u"Field_DrivInstCost"_s,
                           u"Field_NumbOfSyst"_s,
                           u"Field_MotrPric"_s,
                           u"Field_UtilMotrPowrRebt"_s,
                           u"Field_Single_CFP01"_s,
                           u"Field_Single_CFP02"_s,
                           u"Field_Single_CFP03"_s,
                           u"Field_Total_CFP01"_s,
                           u"Field_Total_CFP03"_s,
                           u"Field_TotalPaybackY101"_s,
                           u"Field_TotalPaybackYT04"_s,
                           u"Field_TotalPaybackTotal01"_s,
                           u"Field_TotalPaybackTotal05"_s,
                           u"Field_TotalPaybackTTotal01"_s,
                           u"Field_Savings02"_s,
                           u"Field_SavingsTotal03"_s,
                           u"Field_SavingsTotalTotal"_s,
                           u"Field_EstimationSingle01"_s,
                           u"Field_EstimationTotal03"_s,
                           u"Field_SimplePaybackTime"_s,
                           u"Field_TotalHours"_s};
  TEnergyReport Reader(Wizard);
  for (int System = 1; System <= 2; ++System) {
    SCOPED_TRACE(System);
    QProcess Text;
    Text.start(u"pdftotext"_s,
               {u"-f"_s, QString::number(System), u"-l"_s, QString::number(System), Pdf, u"-"_s});
    ASSERT_TRUE(Text.waitForFinished(30000));
    // pdftotext guesses word gaps from glyph positions and may drop a blank ("$0"), so
    // blanks are left out on both sides.
    const QString PageText = QString::fromUtf8(Text.readAllStandardOutput()).remove(u' ').remove(u'\n');
    ASSERT_TRUE(Wizard.LoadReportSystem(System));
    Reader.Values().SetSystem(System);
    for (const QString& Field : Fields) {
      const QString Value = Reader.Values().Value(Field);
      EXPECT_FALSE(Value.isEmpty()) << Field.toStdString();
      EXPECT_TRUE(PageText.contains(QString(Value).remove(u' ')))
          << Field.toStdString() << " = " << Value.toStdString();
    }
  }
  // The two systems differ, so a page showing the other system's values would fail above.
  EXPECT_NE(Wizard.Text(u"lblStp3_ProjMgmt_MotrPowr_Valu"_s), QString());
}

}  // namespace

namespace {

// Every chart on a system's chart pages is that system's chart: its title names the system
// of the page heading (a chart drawn before its new data was laid out would name the one before).
// The efficiency chart appears only when it is chosen.
TEST_F(EnergyReportTest, ChartPagesShowTheChartsOfTheirOwnSystem) {
  DefineTestProject(2);
  for (const bool Efficiency : {false, true}) {
    SCOPED_TRACE(Efficiency ? "efficiency chart chosen" : "default charts");
    Wizard.Sections = TEnergyReportSections();
    Wizard.Sections.Charts[EfficiencyChartChoice] = Efficiency;
    TEnergyReportOutput Output(Wizard);
    QTemporaryDir Dir;
    const QString Pdf = Dir.filePath(u"report.pdf"_s);
    ASSERT_TRUE(Output.WriteReport(TReportExportFormat::Pdf, Pdf).IsOk());
    QProcess Text;
    Text.start(u"pdftotext"_s, {Pdf, u"-"_s});
    ASSERT_TRUE(Text.waitForFinished(30000));
    const QStringList Pages =
        QString::fromUtf8(Text.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    static const QRegularExpression ChartTitle(
        u"^(Simple Payback|Power Required|Annual Energy Usage|Annual Energy "
        u"Savings|CO2 Emissions|Efficiency vs Load): (.+)$"_s,
        QRegularExpression::MultilineOption);
    QStringList Titles;
    for (const QString& Page : Pages) {
      if (!Page.contains(u"Chart(s)"_s)) continue;
      const QString Heading = Page.trimmed().section(u'\n', 0, 0).trimmed();
      for (auto Match = ChartTitle.globalMatch(Page); Match.hasNext();) {
        const QRegularExpressionMatch Found = Match.next();
        EXPECT_EQ(Found.captured(2).trimmed().toStdString(), Heading.toStdString());
        Titles << Found.captured(1);
      }
    }
    // Five charts of each system, and the efficiency chart last on its pages when chosen.
    EXPECT_EQ(Titles.size(), Efficiency ? 12 : 10);
    EXPECT_EQ(Titles.count(u"Efficiency vs Load"_s), Efficiency ? 2 : 0);
    if (Efficiency) {
      EXPECT_EQ(Titles.at(5), u"Efficiency vs Load"_s);
    }
  }
}

// The stored selection: a store without G7 leaves the efficiency chart out, one without PR2S
// puts the summary page first; the choices stored are kept.
TEST_F(EnergyReportTest, StoredSectionsKeepTheEfficiencyChartChoice) {
  QTemporaryDir Config;
  const QByteArray Previous = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config.path()));
  TSettingsStore Store;
  Store.SetPath(u"SOFTWARE\\CORVANE\\REPORTTEST"_s);
  Store.WriteBoolean(u"PRG"_s, u"G1"_s, true);  // a store of a version without the chart
  EXPECT_EQ(TEnergyReportSections::Load(Store).Charts, TEnergyReportSections().Charts);
  EXPECT_TRUE(TEnergyReportSections::Load(Store).SummaryFirst);
  TEnergyReportSections Chosen;
  Chosen.Charts[EfficiencyChartChoice] = true;
  Chosen.SummaryFirst = false;
  Chosen.Store(Store);
  const TEnergyReportSections Loaded = TEnergyReportSections::Load(Store);
  EXPECT_EQ(Loaded.Charts, Chosen.Charts);
  EXPECT_FALSE(Loaded.SummaryFirst);
  int Count = 0;
  EXPECT_EQ(Loaded.CheckedCharts(Count), (std::array<int, 6>{1, 3, 4, 5, 6, EfficiencyChartChoice}));
  EXPECT_EQ(Count, 6);
  qputenv("XDG_CONFIG_HOME", Previous);
}

}  // namespace
