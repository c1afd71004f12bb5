#include "widgets/ScrollingPage.h"

#include <QScrollBar>

using namespace Qt::StringLiterals;

TScrollingPage::TScrollingPage(QWidget* page) {
  setObjectName(page->objectName() + u"_Scroll"_s);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setWidget(page);
}

QSize TScrollingPage::sizeHint() const {
  // A scroll area's own hint is bounded to a few dozen lines; the page's hint is what the
  // window should offer when the screen has room.
  const QWidget* page = widget();
  if (page == nullptr) return QScrollArea::sizeHint();
  const QSize inner = page->sizeHint().expandedTo(page->minimumSizeHint());
  const int frame = 2 * frameWidth();
  return {inner.width() + frame + verticalScrollBar()->sizeHint().width(), inner.height() + frame};
}
