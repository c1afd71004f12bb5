#pragma once
// A text label that behaves as a hyperlink: blue and underlined, the hover colour and a
// hand cursor while the mouse is over it, and a click that opens its address (or, with
// no address, emits clicked() for the form to handle).

#include <QColor>
#include <QCursor>
#include <QLabel>

class TLinkLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TLinkLabel(QWidget* parent = nullptr);
  TLinkLabel(const QString& text, QWidget* parent);

  QString URL() const { return m_strURL; }
  void SetURL(const QString& url);
  QColor HoverColor() const { return m_HoverColor; }
  void SetHoverColor(const QColor& color) { m_HoverColor = color; }
  // The font colour outside hovering.
  QColor FontColor() const;
  void SetFontColor(const QColor& color);

  // Opens URL() when it is set; otherwise emits clicked().
  void Click();

 signals:
  void clicked();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString m_strURL;
  QColor m_HoverColor = QColor(Qt::red);
  QColor m_PrevColor;
  QCursor m_PrevCursor;
  bool m_blnHovering = false;
};
