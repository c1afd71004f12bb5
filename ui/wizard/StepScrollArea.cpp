#include "ui/wizard/StepScrollArea.h"

#include <QEvent>
#include <QLayout>

using namespace Qt::StringLiterals;

TStepScrollArea::TStepScrollArea(QWidget* page) : m_Page(page) {
  setObjectName(page->objectName() + u"_Scroll"_s);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  page->setParent(viewport());
  // A widget that is shown activates its layout, and one that was never resized first
  // measures itself: both wait until the page is attached.
  if (page->layout() != nullptr) page->layout()->setEnabled(false);
  page->resize(viewport()->size());
  page->show();
}

void TStepScrollArea::AttachPage() {
  if (m_Attached) return;
  m_Attached = true;
  QLayout* layout = m_Page->layout();
  if (layout != nullptr) layout->setEnabled(true);
  setWidget(m_Page);
  if (layout != nullptr) layout->activate();
  // The layouts around ask for the hint of the attached page.
  updateGeometry();
}

QSize TStepScrollArea::sizeHint() const {
  if (m_Attached) return QScrollArea::sizeHint();
  // A scroll area's hint is its page's, bounded to 36 by 24 lines; every step page is larger.
  const int line = fontMetrics().height();
  return {36 * line, 24 * line};
}

bool TStepScrollArea::event(QEvent* event) {
  if (event->type() == QEvent::Show) AttachPage();
  return QScrollArea::event(event);
}
