// A step page waits in its scroll area until the area is first shown: before that its
// fields count as shown to the window, and once shown the page and its panels are laid
// out across the area, and the page scrolls when it is taller.
#include "ui/wizard/StepScrollArea.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TStepWindow {
  QWidget Window;
  QWidget* Page = new QWidget;
  QList<QLineEdit*> Fields;
  // A panel of two fields side by side, as a step's view mode shows and hides them.
  QWidget* Panel = new QWidget(Page);
  QLineEdit* Left = new QLineEdit(Panel);
  QLineEdit* Right = new QLineEdit(Panel);
  TStepScrollArea* Area = nullptr;

  TStepWindow() {
    Page->setObjectName(u"TabSheet9"_s);
    auto* rows = new QVBoxLayout(Page);
    auto* line = new QHBoxLayout(Panel);
    line->addWidget(Left);
    line->addWidget(Right);
    rows->addWidget(Panel);
    for (int i = 0; i < 30; ++i) {
      Fields << new QLineEdit(Page);
      rows->addWidget(Fields.back());
    }
    Area = new TStepScrollArea(Page);
    (new QVBoxLayout(&Window))->addWidget(Area);
    Window.resize(400, 200);
  }
};

TEST(StepScrollAreaTest, APageNotYetShownKeepsItsFieldsShownToTheWindow) {
  TStepWindow step;
  EXPECT_EQ(step.Area->objectName(), u"TabSheet9_Scroll"_s);
  EXPECT_TRUE(step.Area->isAncestorOf(step.Fields.front()));
  EXPECT_TRUE(step.Fields.front()->isVisibleTo(&step.Window));
  EXPECT_EQ(step.Window.findChild<QLineEdit*>(), step.Fields.front());
}

TEST(StepScrollAreaTest, AShownPageIsLaidOutAcrossTheAreaAndScrolls) {
  TStepWindow step;
  step.Panel->hide();
  step.Panel->show();
  step.Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&step.Window));
  EXPECT_EQ(step.Area->widget(), step.Page);
  EXPECT_EQ(step.Page->width(), step.Area->viewport()->width());
  EXPECT_GT(step.Page->height(), step.Area->viewport()->height());
  EXPECT_GT(step.Area->verticalScrollBar()->maximum(), 0);
  // The rows stand one below the other across the page.
  EXPECT_GT(step.Fields.back()->y(), step.Fields.front()->y());
  EXPECT_GT(step.Fields.front()->width(), step.Page->width() / 2);
  // The panel shown before the page was is laid out with it.
  EXPECT_GT(step.Right->x(), step.Left->x() + step.Left->width() / 2);
}

}  // namespace
