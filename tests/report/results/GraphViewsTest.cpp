// Graph views: switching between the panels and the step pages, opening tabs, printing a chart
// through the dialog seam, and drawing charts offscreen at full size.
#include <QBarSet>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValueAxis>

#include "report/results/ResultCharts.h"
#include "tests/report/results/ResultFixture.h"
#include "tests/support/ScriptedDialogSeam.h"

using namespace Qt::StringLiterals;

namespace {

// Answers the printer dialog by printing into a PDF file, and records the orientation asked for.
class TPdfPrinterSeam final : public TDialogSeam {
 public:
  // Stores the PDF path that every accepted print dialog sends its output to.
  explicit TPdfPrinterSeam(QString FileName) : m_fileName(std::move(FileName)) {}
  TMsgResult ShowMessage(const QString&, TMsgKind, TMsgButtons, const QString&) override {
    return TMsgResult::mrOk;
  }
  TFileDialogAnswer GetOpenFileName(const TFileDialogRequest&) override { return {}; }
  TFileDialogAnswer GetSaveFileName(const TFileDialogRequest&) override { return {}; }
  // Counts dialogs and records the orientation the caller set before asking. It then redirects the
  // printer to the PDF file and returns true, as a user pressing Print would.
  bool ExecPrintDialog(QPrinter& Printer) override {
    ++Dialogs;
    Orientation = Printer.pageLayout().orientation();
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(m_fileName);
    return true;
  }
  void Beep() override {}
  int Dialogs = 0;
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;

 private:
  QString m_fileName;
};

// Share of the image's pixels that are not (nearly) white.
double InkShare(const QImage& Image) {
  qint64 Ink = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      if (qGray(Image.pixel(X, Y)) < 200) ++Ink;
  return static_cast<double>(Ink) / (static_cast<double>(Image.width()) * Image.height());
}

using GraphViews = TResultFixture;

TEST_F(GraphViews, SwitchingViews) {
  TGraphPanel* System = Helper.SystemGraphPanel();
  TGraphPanel* ProjectPanel = Helper.ProjectGraphPanel();
  ASSERT_NE(System, nullptr);
  ASSERT_NE(ProjectPanel, nullptr);
  // View 3 shows the step pages and hides both graph panels.
  Helper.SetGraphView(3);
  EXPECT_TRUE(System->isHidden());
  EXPECT_TRUE(ProjectPanel->isHidden());
  EXPECT_FALSE(StepPages->isHidden());

  // Opening a tab of the system panel switches to view 2.
  Helper.ShowGraphPage(System->Tab(u"Co2Chart"_s));
  EXPECT_EQ(Helper.GraphView(), 2);
  EXPECT_FALSE(System->isHidden());
  EXPECT_TRUE(StepPages->isHidden());
  // The Co2Chart tab lives on a page named Co2Savings2, so a tab name and its page name differ.
  EXPECT_EQ(System->PageControl()->currentWidget()->objectName(), u"Co2Savings2"_s);

  // A tab of another page control does not open the system view.
  Helper.SetGraphView(3);
  Helper.ShowGraphPage(ProjectPanel->Tab(u"PaybackChart2"_s));
  // A project-panel tab passed while on view 3 leaves the view unchanged.
  EXPECT_EQ(Helper.GraphView(), 3);

  Helper.ShowProjectGraph();
  EXPECT_EQ(Helper.GraphView(), 1);
  EXPECT_FALSE(ProjectPanel->isHidden());
  EXPECT_TRUE(System->isHidden());
  // View 0 and the view already shown change nothing.
  StepPages->show();
  Helper.SetGraphView(0);
  Helper.SetGraphView(1);
  EXPECT_FALSE(StepPages->isHidden());

  // The project panel's back button returns to the step pages, view 3.
  ProjectPanel->GoBackButton()->click();
  EXPECT_EQ(Helper.GraphView(), 3);
  EXPECT_TRUE(ProjectPanel->isHidden());
}

TEST_F(GraphViews, XAxisMaxLists) {
  ASSERT_TRUE(Display());
  TGraphPanel* System = Helper.SystemGraphPanel();
  QComboBox* List = System->XAxisMaxList(u"PaybackChart1"_s);
  auto* Chart = dynamic_cast<TPaybackChart*>(Helper.Chart(u"PaybackChart1"_s));
  EXPECT_EQ(List->currentText(), u"5 Years"_s);
  // The list starts at "5 Years"; choosing "2 Years" sets the bottom axis maximum to 2 at once.
  List->setCurrentIndex(1);  // "2 Years"
  EXPECT_DOUBLE_EQ(Chart->BottomAxis()->max(), 2);
  // Resetting puts the list back on "5 Years" but leaves the axis at 2.
  Helper.ResetXAxisMaxLists();
  EXPECT_EQ(List->currentText(), u"5 Years"_s);
  EXPECT_DOUBLE_EQ(Chart->BottomAxis()->max(), 2);  // the axis is left as it was
}

TEST_F(GraphViews, PrintPageOnlyFromAGraphView) {
  ASSERT_TRUE(Display());
  QTemporaryDir Folder;
  const QString Pdf = Folder.filePath(u"chart.pdf"_s);
  TPdfPrinterSeam Seam(Pdf);
  const TDialogSeamScope Scope(Seam);
  // On the step-pages view, printing must not open a dialog at all.
  Helper.SetGraphView(3);
  Helper.PrintPage();
  EXPECT_EQ(Seam.Dialogs, 0);

  Helper.ShowGraphPage(Helper.SystemGraphPanel()->Tab(u"PowerChart2"_s));
  Helper.SystemGraphPanel()->PrintButton()->click();
  EXPECT_EQ(Seam.Dialogs, 1);
  // Charts are offered to the printer in landscape.
  EXPECT_EQ(Seam.Orientation, QPageLayout::Landscape);
  QFile File(Pdf);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  // "%PDF-" is the signature every PDF file starts with, so real output was written.
  EXPECT_TRUE(File.read(5) == "%PDF-");
}

TEST_F(GraphViews, RefusedPrinterDialogPrintsNothing) {
  TScriptedDialogSeam Seam;
  // The scripted seam refuses the one print dialog it is asked to show.
  Seam.QueuePrintDialog(false);
  const TDialogSeamScope Scope(Seam);
  Helper.ShowProjectGraph();
  Helper.PrintPage();
  // From the project view, printing asks once and stops after the refusal.
  EXPECT_EQ(Seam.PrintDialogs(), 1);
}

TEST_F(GraphViews, ChartsDrawAtFullSizeOffscreen) {
  ASSERT_TRUE(Display());
  // When this variable names a folder, each drawn chart is also saved there as PNG, for checking
  // by eye.
  const QString OutputFolder = qEnvironmentVariable("WATTLORE_CHART_PNG_DIR");
  for (const char* Name :
       {"PaybackChart1", "PowerChart1", "PowerChart2", "SaveChart", "Co2Chart", "PaybackChart2"}) {
    const QString ChartName = QString::fromLatin1(Name);
    QImage Image(800, 480, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    // The target rectangle and the logical size are both 800 x 480, so the chart is drawn without
    // scaling.
    ASSERT_TRUE(Helper.RenderChart(ChartName, Painter, QRectF(0, 0, 800, 480), QSizeF(800, 480)));
    Painter.end();
    // A chart drawn at its real size inks a fair part of the picture, also its right half.
    EXPECT_GT(InkShare(Image), 0.01) << Name;
    // The right 400 columns must have ink of their own, so a chart squeezed into its left half
    // fails.
    EXPECT_GT(InkShare(Image.copy(400, 0, 400, 480)), 0.005) << Name;
    if (!OutputFolder.isEmpty()) Image.save(OutputFolder + u'/' + ChartName + u".png"_s);
  }
  // An unknown chart name makes RenderChart return false.
  EXPECT_FALSE(Helper.RenderChart(u"NoSuchChart"_s, *std::make_unique<QPainter>(), {}, {}));
}

}  // namespace

namespace {

// Draws a named chart onto an 800 x 480 white image. RenderChart's result is ignored, so an
// unknown name gives a blank image.
QImage DrawChart(TResultPresenter& Helper, const QString& Name) {
  QImage Image(800, 480, QImage::Format_RGB32);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  Helper.RenderChart(Name, Painter, QRectF(0, 0, 800, 480), QSizeF(800, 480));
  return Image;
}

TEST_F(GraphViews, ValueMarksAppearWhenChosen) {
  TSystemAnalysis& System = *Project->SystemAnalysis(1);
  const std::array<std::uint16_t, 10> Times{30, 20, 15, 10, 10, 5, 4, 3, 2, 1};
  for (int Point = 1; Point <= 10; ++Point) {
    // Ten flow points, with percentages running from 100 at point 1 down to 10 at point 10, and
    // falling times.
    System.SetFlow_Percent(Point, static_cast<std::uint16_t>(110 - 10 * Point));
    System.SetFlow_Time(Point, Times[static_cast<std::size_t>(Point - 1)]);
  }
  ASSERT_TRUE(Display());
  const QString OutputFolder = qEnvironmentVariable("WATTLORE_CHART_PNG_DIR");
  for (const QString& Name : {u"PowerChart2"_s, u"PaybackChart1"_s}) {
    const QImage Without = DrawChart(Helper, Name);
    QComboBox* List = Helper.SystemGraphPanel()->ShowValuesList(Name);
    // Choosing the list's second entry turns the value marks on for that chart.
    List->setCurrentIndex(1);
    const QImage With = DrawChart(Helper, Name);
    // Marks add ink, so the drawing with marks must be darker than the one without.
    EXPECT_GT(InkShare(With), InkShare(Without)) << Name.toStdString();
    if (!OutputFolder.isEmpty()) With.save(OutputFolder + u'/' + Name + u"_marks.png"_s);
  }
  if (!OutputFolder.isEmpty()) {
    Helper.ShowGraphPage(Helper.SystemGraphPanel()->Tab(u"PowerChart2"_s));
    Helper.SystemGraphPanel()->resize(900, 620);
    Helper.SystemGraphPanel()->grab().save(OutputFolder + u"/SystemGraphPanel.png"_s);
  }
  auto* Energy = dynamic_cast<TFlowBarChart*>(Helper.Chart(u"PowerChart2"_s));
  // The energy chart has one bar per flow point, each 33 percent wide.
  EXPECT_EQ(Energy->Set(0)->count(), 10);
  EXPECT_EQ(Energy->Layout().BarWidthPercent, 33);
}

}  // namespace

namespace {

TEST_F(GraphViews, DrawingForTheReportLeavesTheScreenAlone) {
  ASSERT_TRUE(Display());
  TGraphPanel* Panel = Helper.SystemGraphPanel();
  // Detached from the form so the panel shows as a window of its own; it is put back at the end.
  Panel->setParent(nullptr);
  Panel->resize(900, 620);
  Panel->show();
  Helper.ShowGraphPage(Panel->Tab(u"PowerChart1"_s));
  // Lets pending paint events finish so that the grab shows the settled panel.
  QCoreApplication::processEvents();
  const QImage Before = Panel->grab().toImage();
  QImage Picture(300, 200, QImage::Format_RGB32);
  QPainter Painter(&Picture);
  // Drawn at a logical 1200 x 800 into 300 x 200 pixels, so the chart is laid out at another size
  // than on screen.
  ASSERT_TRUE(Helper.RenderChart(u"PowerChart1"_s, Painter, QRectF(0, 0, 300, 200), QSizeF(1200, 800)));
  Painter.end();
  QCoreApplication::processEvents();
  // The panel on screen must look exactly as before the offscreen drawing.
  EXPECT_EQ(Panel->grab().toImage(), Before);
  const QString OutputFolder = qEnvironmentVariable("WATTLORE_CHART_PNG_DIR");
  if (!OutputFolder.isEmpty()) Before.save(OutputFolder + u"/SystemGraphPanelShown.png"_s);
  Panel->setParent(Form.get());
}

}  // namespace
