#include "report/engine/ReportExport.h"
#include "report/engine/ReportPreviewWindow.h"
#include "report/engine/ReportProgressDialog.h"
#include "tests/report/engine/EngineTestReport.h"
#include "tests/support/ScriptedDialogSeam.h"

#include <QAction>
#include <QLabel>
#include <QProgressDialog>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ReportPreview : public ::testing::Test {
 protected:
  void SetUp() override {
    prepared = test.Prepare();
    window = std::make_unique<TReportPreviewWindow>(prepared);
    window->resize(800, 900);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QWidget* Page() const { return window->findChild<QWidget*>(u"PreviewPage"_s); }
  QSize Viewport() const { return window->findChild<QScrollArea*>(u"PreviewScroll"_s)->viewport()->size(); }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
  }

  TEngineTestReport test;
  TPreparedReport prepared;
  std::unique_ptr<TReportPreviewWindow> window;
};

TEST_F(ReportPreview, KeyboardMovesThroughThePages) {
  EXPECT_EQ(window->findChild<QLabel*>(u"PreviewPageCount"_s)->text().trimmed(), u"of 4"_s);
  auto* number = window->findChild<QSpinBox*>(u"PreviewPageNumber"_s);
  EXPECT_EQ(window->CurrentPage(), 1);
  struct TStep {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    int Page;
  };
  const std::vector<TStep> steps = {
      {Qt::Key_PageUp, Qt::NoModifier, 1},   {Qt::Key_PageDown, Qt::NoModifier, 2},
      {Qt::Key_PageDown, Qt::NoModifier, 3}, {Qt::Key_End, Qt::NoModifier, 4},
      {Qt::Key_PageDown, Qt::NoModifier, 4}, {Qt::Key_Home, Qt::NoModifier, 1}};
  for (const TStep& step : steps) {
    Key(step.Key, step.Modifiers);
    EXPECT_EQ(window->CurrentPage(), step.Page);
    EXPECT_EQ(number->value(), step.Page);
  }
  number->setValue(3);
  EXPECT_EQ(window->CurrentPage(), 3);
}

TEST_F(ReportPreview, ZoomFitsWidthOrPageOrShowsPaperSize) {
  window->SetZoom(TReportZoomMode::FitWidth);
  EXPECT_LE(Page()->width(), Viewport().width());
  EXPECT_GT(Page()->width(), Viewport().width() - 40);
  EXPECT_GT(Page()->height(), Viewport().height()) << "a letter page fit to width is taller than the window";

  window->SetZoom(TReportZoomMode::FitPage);
  EXPECT_LE(Page()->height(), Viewport().height());
  EXPECT_LE(Page()->width(), Viewport().width());

  window->SetZoom(TReportZoomMode::Percent, 100);
  const double pxPerMm = window->logicalDpiX() / 25.4;
  EXPECT_NEAR(Page()->width() - 24, 215.9 * pxPerMm, 1.0);
  Key(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(window->EffectivePercent(), 125.0);
  Key(Qt::Key_Minus, Qt::ControlModifier);
  Key(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(window->EffectivePercent(), 75.0);

  // The sheet is painted: white paper with dark text on grey.
  const QImage shot = Page()->grab().toImage();
  bool white = false;
  bool dark = false;
  for (int y = 0; y < shot.height(); y += 2) {
    for (int x = 0; x < shot.width(); x += 2) {
      const int gray = qGray(shot.pixel(x, y));
      white = white || gray == 255;
      dark = dark || gray < 60;
    }
  }
  EXPECT_TRUE(white && dark);
}

TEST_F(ReportPreview, PrintAndExportGoThroughTheDialogSeam) {
  TScriptedDialogSeam seam;
  TDialogSeamScope scope(seam);
  seam.QueuePrintDialog(false);
  Key(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(seam.PrintDialogs(), 1);
  EXPECT_TRUE(seam.Messages().isEmpty());

  QTemporaryDir dir;
  seam.QueueFileName(dir.filePath(u"preview.html"_s), 3);
  Key(Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(seam.FileRequests().size(), 1);
  EXPECT_TRUE(seam.FileRequests()[0].Filter.contains(u"PDF File (*.pdf)|*.pdf|RTF File (*.rtf)|*.rtf"_s));
  EXPECT_TRUE(QFile::exists(dir.filePath(u"preview.html"_s)));
  // The status line says where the file went.
  const QStatusBar* status = window->findChild<QStatusBar*>(u"PreviewStatus"_s);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->currentMessage(), ReportWrittenText(dir.filePath(u"preview.html"_s)));

  seam.QueueFileName(dir.filePath(u"missing/preview.pdf"_s));
  window->Export();
  ASSERT_EQ(seam.Messages().size(), 1);
  EXPECT_EQ(seam.Messages()[0].Kind, TMsgKind::Error);
  EXPECT_EQ(status->currentMessage(), ReportWrittenText(dir.filePath(u"preview.html"_s)));

  bool ownPrint = false;
  window->SetPrintHandler([&] { ownPrint = true; });
  window->findChild<QAction*>(u"PreviewPrint"_s)->trigger();
  EXPECT_TRUE(ownPrint);
}

TEST(ReportProgressDialog, CancelStopsTheRunAndCountsArePassedOn) {
  QWidget owner;
  TReportProgressDialog dialog(&owner);
  const TReportProgress progress = dialog.Progress();
  auto* box = owner.findChild<QProgressDialog*>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(progress(u"Exporting"_s, 3, 8));
  EXPECT_EQ(box->maximum(), 8);
  EXPECT_EQ(box->value(), 3);
  EXPECT_EQ(box->labelText(), u"Exporting: page 3 of 8"_s);
  box->cancel();
  EXPECT_FALSE(progress(u"Exporting"_s, 4, 8));
  EXPECT_TRUE(dialog.WasCancelled());
}

}  // namespace
