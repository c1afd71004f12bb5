#include "ui/wizard/StepScrollArea.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>

using namespace Qt::StringLiterals;

namespace {

// Panels that only hold the controls their layout places; widgets that manage children of
// their own (tab widgets, lists, charts) keep their layouts working.
bool IsPlainPanel(const QWidget* widget) {
  const QMetaObject* type = widget->metaObject();
  return widget->layout() != nullptr &&
         (type == &QWidget::staticMetaObject || type == &QGroupBox::staticMetaObject ||
          type == &QFrame::staticMetaObject);
}

}  // namespace

TStepScrollArea::TStepScrollArea(QWidget* page) : m_Page(page) {
  setObjectName(page->objectName() + u"_Scroll"_s);
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  page->setParent(viewport());
  // A widget that is shown activates its layout, and one that was never resized first
  // measures itself: both wait until the page is attached.
  if (page->layout() != nullptr) m_WaitingPanels << page;
  for (QWidget* panel : page->findChildren<QWidget*>())
    if (IsPlainPanel(panel)) m_WaitingPanels << panel;
  for (QWidget* panel : std::as_const(m_WaitingPanels)) panel->layout()->setEnabled(false);
  page->resize(viewport()->size());
  page->show();
}

void TStepScrollArea::AttachPage() {
  if (m_Attached) return;
  m_Attached = true;
  // Inner panels first: each is laid out before the layout around it gives it its size.
  for (auto panel = m_WaitingPanels.crbegin(); panel != m_WaitingPanels.crend(); ++panel) {
    QLayout* layout = *panel != nullptr ? (*panel)->layout() : nullptr;
    if (layout == nullptr) continue;
    layout->setEnabled(true);
    layout->activate();
  }
  m_WaitingPanels.clear();
  setWidget(m_Page);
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
