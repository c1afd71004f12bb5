#pragma once
// The scroll area of one wizard step: a page taller than the window scrolls. The page is
// measured and laid out only when the area is first shown: a wizard that is never shown, as
// in wattlore-cli, does not shape the text of every label of every step. Until then the page
// sits in the viewport, not hidden, so its controls are found, focused and visible to the
// wizard as before.

#include <QScrollArea>

class TStepScrollArea final : public QScrollArea {
 public:
  // Takes the page (a widget with a layout); named after it with "_Scroll".
  explicit TStepScrollArea(QWidget* page);

  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;

 private:
  // Gives the page to the scroll area and lets its layout work.
  void AttachPage();

  QWidget* m_Page = nullptr;
  bool m_Attached = false;
};
