#include "Link.h"

#include "Launch.h"

#include <QKeyEvent>
#include <QMouseEvent>

TLink::TLink(QWidget* parent) : TLink(QString(), parent) {}

TLink::TLink(const QString& text, QWidget* parent) : QLabel(text, parent) {
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  SetFontColor(QColor(0, 0, 255));
  setMinimumWidth(50);
  setFocusPolicy(Qt::TabFocus);
}

void TLink::SetURL(const QString& url) {
  m_strURL = url;
}

QColor TLink::FontColor() const { return palette().color(QPalette::WindowText); }

void TLink::SetFontColor(const QColor& color) {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, color);
  setPalette(colours);
}

void TLink::Click() {
  if (!m_strURL.isEmpty()) {
    OpenAddress(m_strURL);
    return;
  }
  emit clicked();
}

void TLink::enterEvent(QEnterEvent* event) {
  if (!m_blnHovering) {
    m_PrevColor = FontColor();
    m_PrevCursor = cursor();
    m_blnHovering = true;
  }
  SetFontColor(m_HoverColor);
  setCursor(Qt::PointingHandCursor);
  QLabel::enterEvent(event);
}

void TLink::leaveEvent(QEvent* event) {
  if (m_blnHovering) {
    SetFontColor(m_PrevColor);
    setCursor(m_PrevCursor);
    m_blnHovering = false;
  }
  QLabel::leaveEvent(event);
}

void TLink::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
}

void TLink::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Space) {
    Click();
    return;
  }
  QLabel::keyPressEvent(event);
}
