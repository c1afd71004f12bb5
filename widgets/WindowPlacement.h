#pragma once
// Where the program's windows open: inside the available area of a screen (never under a
// panel or off the edge, whatever the screen size or scale factor), at the size and
// position they had when they were last closed. Places are kept in a store the desktop
// program installs (its settings store); without one, windows open at their default size.

#include <QList>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

// A remembered place: the window's normal geometry and whether it was maximised.
struct TWindowPlace {
  QRect Geometry;
  bool Maximized = false;
};

// "left,top,width,height" with ",maximized" appended for a maximised window.
QString WindowPlaceText(const TWindowPlace& place);
std::optional<TWindowPlace> ParseWindowPlace(const QString& text);

// `wanted` moved, and shrunk where it must be, so that it and the window frame around it
// (`frame`) lie inside `available`.
QRect FitIntoArea(const QRect& wanted, const QRect& available, const QMargins& frame = {});

// Reads and writes the place of a window by its name.
class TWindowPlaceStore {
 public:
  virtual ~TWindowPlaceStore() = default;
  virtual QString ReadPlace(const QString& name) = 0;
  virtual void WritePlace(const QString& name, const QString& text) = 0;
};

// Installs `store` (not owned) and returns the one it replaces; null remembers nothing.
TWindowPlaceStore* InstallWindowPlaceStore(TWindowPlaceStore* store);

// Watches one window: every time it is shown it opens at its remembered place (the first
// time at its default size, centred on its parent window or screen), fitted into the
// available area of the screen it opens on; a place off every current screen is pulled
// back onto the window's own screen. Hiding the window remembers its place.
class TWindowPlacement final : public QObject {
 public:
  TWindowPlacement(QWidget& window, const QString& name, const QSize& defaultSize);

  const QString& Name() const { return m_name; }
  // Places the window for the available areas of the screens, the first being the screen
  // the window belongs to, with `frame` the window manager's frame around it. Showing the
  // window calls this with the real screens and frame.
  void Place(const QList<QRect>& availableAreas, const QMargins& frame = {});
  // Stores the window's current place.
  void Remember();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RefitToFrame();

  QWidget& m_window;
  QString m_name;
  QSize m_defaultSize;
  // Set when the window is shown, until the window manager's frame is known and the window
  // has been fitted with it.
  bool m_awaitingFrame = false;
};

// Puts a TWindowPlacement on `window` (owned by it) and returns it. An invalid default
// size stands for the window's size hint.
TWindowPlacement* KeepWindowPlace(QWidget& window, const QString& name, const QSize& defaultSize);
