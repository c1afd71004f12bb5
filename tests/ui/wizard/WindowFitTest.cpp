// Every window of the program opens inside the screen's available area with all its
// buttons reachable, and opens again where the person left it.
#include "tests/ui/wizard/WizardInMainWindowFixture.h"

#include "calc/EnglishFormulaDialog.h"
#include "calc/MetricFormulaDialog.h"
#include "report/energy/EmailReport.h"
#include "report/engine/PreparedReport.h"
#include "report/engine/ReportPreviewWindow.h"
#include "ui/fleet/FleetDialog.h"
#include "ui/mainwindow/AbstractProjectWizard.h"
#include "ui/setup/ProgramSetupDialog.h"
#include "ui/wizard/ProjectWizard.h"
#include "widgets/WindowPlacement.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTabWidget>

#include <map>

using namespace Qt::StringLiterals;

namespace {

struct TArea {
  const char* Name;
  QRect Rect;
  // Wide enough that no page needs to scroll sideways; on a narrower area the pages may
  // scroll both ways, as long as the window and its buttons are on the screen.
  bool Wide;
};

// A laptop screen under a top panel, a small one, and two at a scale factor of 2 (the
// areas in the program's own pixels).
const TArea kAreas[] = {
    {"1366x768 below a panel", QRect(0, 24, 1366, 744), true},
    {"1024x700", QRect(0, 0, 1024, 700), true},
    {"1600x1000 at scale 2", QRect(0, 0, 800, 500), false},
    {"1366x768 at scale 2", QRect(0, 0, 683, 384), false},
};

class TMemoryPlaceStore final : public TWindowPlaceStore {
 public:
  QString ReadPlace(const QString& name) override { return Places[name]; }
  void WritePlace(const QString& name, const QString& text) override { Places[name] = text; }
  std::map<QString, QString> Places;
};

TWindowPlacement* PlacementOf(QWidget& window) {
  return window.findChild<TWindowPlacement*>(u"WindowPlacement"_s, Qt::FindDirectChildrenOnly);
}

bool InsideScrollArea(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget->parentWidget(); w != nullptr && w != window; w = w->parentWidget())
    if (qobject_cast<const QScrollArea*>(w) != nullptr) return true;
  return false;
}

// The window inside `area`, and every visible button outside a scroll area inside the
// window (buttons in a scroll area are reached by scrolling).
void ExpectFits(QWidget& window, const TArea& area, const QString& state, bool sideways = true) {
  const std::string what = window.objectName().toStdString() + " " + state.toStdString() + " on " + area.Name;
  TWindowPlacement* placement = PlacementOf(window);
  ASSERT_NE(placement, nullptr) << what;
  window.show();
  QCoreApplication::processEvents();  // the placement on the real screen is done
  placement->Place({area.Rect});
  if (window.layout() != nullptr) window.layout()->activate();
  // The layouts inside take their sizes (only they: the placement's own refit to the real
  // screen must not run here).
  for (int pass = 0; pass < 3; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
    QResizeEvent resized(tabs->size(), tabs->size());
    QCoreApplication::sendEvent(tabs, &resized);
  }
  EXPECT_TRUE(area.Rect.contains(window.geometry()))
      << what << ": " << window.width() << "x" << window.height() << " at " << window.x() << "," << window.y()
      << ", minimum " << window.minimumSizeHint().width() << "x" << window.minimumSizeHint().height();
  // On a wide area pages scroll up and down where they must, never sideways: a line cut at
  // the right edge is not seen.
  for (const QScrollArea* scroll : window.findChildren<QScrollArea*>()) {
    if (!sideways || !area.Wide || !scroll->isVisible() || scroll->widget() == nullptr ||
        !scroll->objectName().endsWith(u"_Scroll"_s))
      continue;
    EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width())
        << what << ": " << scroll->objectName().toStdString() << " scrolls sideways";
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || InsideScrollArea(button, &window)) continue;
    const QRect shown(button->mapTo(&window, QPoint()), button->size());
    EXPECT_TRUE(window.rect().contains(shown))
        << what << ": button " << button->objectName().toStdString() << " \"" << button->text().toStdString()
        << "\" at " << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
  }
}

class WindowFitTest : public WizardInMainWindowTest {};

}  // namespace

TEST(WindowPlacement, FitIntoArea) {
  const QRect area(0, 24, 1366, 744);
  struct TCase {
    const char* Name;
    QRect Wanted;
    QMargins Frame;
    QRect Expected;
  };
  const TCase cases[] = {
      {"inside stays", QRect(100, 100, 800, 600), {}, QRect(100, 100, 800, 600)},
      {"too tall shrinks and moves up", QRect(50, 40, 1180, 1000), {}, QRect(50, 24, 1180, 744)},
      {"below the bottom moves up", QRect(100, 500, 900, 400), {}, QRect(100, 368, 900, 400)},
      {"left of the screen moves right", QRect(-300, 100, 400, 300), {}, QRect(0, 100, 400, 300)},
      {"the frame counts", QRect(0, 0, 1366, 744), QMargins(4, 30, 4, 4), QRect(4, 54, 1358, 710)},
  };
  for (const TCase& c : cases) EXPECT_EQ(FitIntoArea(c.Wanted, area, c.Frame), c.Expected) << c.Name;
}

TEST(WindowPlacement, PlaceText) {
  const TWindowPlace place{QRect(-20, 30, 900, 700), true};
  const std::optional<TWindowPlace> read = ParseWindowPlace(WindowPlaceText(place));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Geometry, place.Geometry);
  EXPECT_TRUE(read->Maximized);
  EXPECT_EQ(WindowPlaceText({QRect(1, 2, 3, 4), false}), u"1,2,3,4"_s);
  for (const QString& bad : {u""_s, u"1,2,3"_s, u"1,2,0,4"_s, u"a,2,3,4"_s, u"1,2,3,4,5"_s})
    EXPECT_FALSE(ParseWindowPlace(bad).has_value()) << bad.toStdString();
}

// The place is remembered on hiding and used at the next showing, fitted to the screen;
// a place on a screen that is gone comes back onto the window's screen.
TEST(WindowPlacement, RemembersPlaceAndPullsItBackOnScreen) {
  TMemoryPlaceStore store;
  TWindowPlaceStore* previous = InstallWindowPlaceStore(&store);
  QDialog window;
  TWindowPlacement* placement = KeepWindowPlace(window, u"Sample"_s, QSize(1180, 760));
  const QRect laptop(0, 0, 1366, 740);

  placement->Place({laptop});
  EXPECT_EQ(window.size(), QSize(1180, 740)) << "the default size fits the screen";
  EXPECT_TRUE(laptop.contains(window.geometry()));

  window.show();
  window.setGeometry(200, 100, 600, 400);
  window.hide();
  EXPECT_EQ(store.Places[u"Sample"_s], u"200,100,600,400"_s);
  placement->Place({laptop});
  EXPECT_EQ(window.geometry(), QRect(200, 100, 600, 400));

  store.Places[u"Sample"_s] = u"2000,200,600,400"_s;  // on a second screen that is gone
  placement->Place({laptop});
  EXPECT_EQ(window.geometry(), QRect(383, 170, 600, 400));
  placement->Place({laptop, QRect(1366, 0, 1920, 1080)});  // the second screen is back
  EXPECT_EQ(window.geometry(), QRect(2000, 200, 600, 400));
  InstallWindowPlaceStore(previous);
}

TEST_F(WindowFitTest, MainWindowAndProgramSetupFit) {
  for (const TArea& area : kAreas) {
    ExpectFits(Window(), area, u"home"_s);
    for (int page = 0; page < Window().ProgramSetup()->Pages()->count(); ++page) {
      Window().ProgramSetup()->Pages()->setCurrentIndex(page);
      ExpectFits(*Window().ProgramSetup(), area, u"page %1"_s.arg(page));
    }
    Window().ProgramSetup()->hide();
  }
}

TEST_F(WindowFitTest, WizardFitsInEveryView) {
  NewProject(TKind::Multi);
  TProjectWizard& wizard = Wizard();
  for (const TArea& area : kAreas) {
    wizard.show();
    wizard.ShowMainMenu();  // nothing else in the way
    wizard.FormShow();
    ExpectFits(wizard, area, u"introduction"_s);
    wizard.StartProject();
    for (int step = 0; step < wizard.PageControl()->count(); ++step) {
      wizard.PageControl()->setCurrentIndex(step);
      ExpectFits(wizard, area, u"step %1"_s.arg(step + 1));
    }
    // The editor's page keeps the width it had before it was shown here (no event loop
    // runs), so only the window and its buttons are measured.
    wizard.OpenNewSystem();
    ExpectFits(wizard, area, u"system editor"_s, false);
    for (int view : {mpSystemGraph, mpProjectGraph}) {
      wizard.SetGraphView(view);
      ExpectFits(wizard, area, u"chart view %1"_s.arg(view));
    }
    wizard.SetGraphView(mpSteps);
    wizard.hide();
  }
}

TEST_F(WindowFitTest, DialogsFit) {
  TFormulaMemory memory;
  TEnglishFormulaDialog english(memory);
  TMetricFormulaDialog metric(memory);
  TPreparedReport report;
  report.Title = u"Sample"_s;
  report.Pages.resize(2);
  TReportPreviewWindow preview(report);
  TFleetDialog fleet;
  for (const TArea& area : kAreas) {
    for (QWidget* window :
         std::initializer_list<QWidget*>{&english, &metric, &preview, &Wizard().EmailReport(), &fleet}) {
      ExpectFits(*window, area, u"open"_s);
      window->hide();
    }
  }
}

// Window places go into the settings store, section WINDOWS, one value per window.
TEST_F(WindowFitTest, PlacesAreKeptInTheSettingsStore) {
  Window().show();
  Window().setGeometry(40, 50, 900, 600);
  Window().hide();
  EXPECT_EQ(StoredValue(u"WINDOWS"_s, u"MainWindow"_s), u"40,50,900,600"_s);
}
