#pragma once
// The scroll area of one wizard step: a page taller than the window scrolls. The page is
// measured and laid out only when the area is first shown: a wizard that is never shown, as
// in wattlore-cli, does not shape the text of every label of every step. Until then the page
// sits in the viewport, not hidden, so its controls are found, focused and visible to the
// wizard as before; the layouts of the page and of its plain panels wait, so that showing a
// panel (a step's view mode) does not lay it out either.

#include <QList>
#include <QPointer>
#include <QScrollArea>

class TStepScrollArea final : public QScrollArea {
 public:
  // Takes the page (a widget with a layout); named after it with "_Scroll".
  explicit TStepScrollArea(QWidget* page);

  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;

 private:
  // Gives the page to the scroll area and lets the waiting layouts work.
  void AttachPage();

  QWidget* m_Page = nullptr;
  // The page and its plain panels whose layouts wait, each before the panels inside it.
  QList<QPointer<QWidget>> m_WaitingPanels;
  bool m_Attached = false;
};
