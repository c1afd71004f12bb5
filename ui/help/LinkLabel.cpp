#include "ui/help/LinkLabel.h"

#include "ui/help/Launch.h"

#include <QKeyEvent>
#include <QMouseEvent>

TLinkLabel::TLinkLabel(QWidget* parent) : TLinkLabel(QString(), parent) {}

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  SetFontColor(QColor(0, 0, 255));
  setMinimumWidth(50);
  setFocusPolicy(Qt::TabFocus);
}

void TLinkLabel::SetURL(const QString& url) {
  m_strURL = url;
}

QColor TLinkLabel::FontColor() const {
  return palette().color(QPalette::WindowText);
}

void TLinkLabel::SetFontColor(const QColor& color) {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, color);
  setPalette(colours);
}

void TLinkLabel::Click() {
  if (!m_strURL.isEmpty()) {
    OpenAddress(m_strURL);
    return;
  }
  emit clicked();
}

void TLinkLabel::enterEvent(QEnterEvent* event) {
  if (!m_blnHovering) {
    m_PrevColor = FontColor();
    m_PrevCursor = cursor();
    m_blnHovering = true;
  }
  SetFontColor(m_HoverColor);
  setCursor(Qt::PointingHandCursor);
  QLabel::enterEvent(event);
}

void TLinkLabel::leaveEvent(QEvent* event) {
  if (m_blnHovering) {
    SetFontColor(m_PrevColor);
    setCursor(m_PrevCursor);
    m_blnHovering = false;
  }
  QLabel::leaveEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
    Click();
    return;
  }
  QLabel::keyPressEvent(event);
}
