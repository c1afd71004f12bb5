#pragma once
// A page of a window inside a scroll area: on a screen too small for the page, the page
// scrolls inside the window instead of pushing the window and its buttons off the screen.
// On a screen large enough the window opens at the page's full size, without scroll bars.

#include <QScrollArea>

class TScrollingPage final : public QScrollArea {
 public:
  // Takes the page; named after it with "_Scroll".
  explicit TScrollingPage(QWidget* page);

  // The page's own hint: the window asks for room for all of it.
  QSize sizeHint() const override;
};
