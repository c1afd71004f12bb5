#include "widgets/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

TWindowPlaceStore* g_store = nullptr;
// The frame the window manager drew around the last window shown; a window about to be
// shown for the first time has no frame of its own yet.
QMargins g_lastFrame;

const QString kMaximized = u"maximized"_s;

QList<QRect> AvailableAreas(const QWidget& window) {
  QList<QRect> areas;
  QScreen* own = window.screen();
  if (own != nullptr) areas << own->availableGeometry();
  for (QScreen* screen : QGuiApplication::screens())
    if (screen != own) areas << screen->availableGeometry();
  return areas;
}

QMargins FrameOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

}  // namespace

QString WindowPlaceText(const TWindowPlace& place) {
  const QRect& r = place.Geometry;
  QString text = u"%1,%2,%3,%4"_s.arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
  if (place.Maximized) text += u',' + kMaximized;
  return text;
}

std::optional<TWindowPlace> ParseWindowPlace(const QString& text) {
  const QStringList parts = text.split(u',');
  if (parts.size() != 4 && !(parts.size() == 5 && parts.at(4).trimmed() == kMaximized)) return std::nullopt;
  int numbers[4] = {};
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    numbers[i] = parts.at(i).trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
  }
  if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
  return TWindowPlace{QRect(numbers[0], numbers[1], numbers[2], numbers[3]), parts.size() == 5};
}

QRect FitIntoArea(const QRect& wanted, const QRect& available, const QMargins& frame) {
  const QRect inner = available.marginsRemoved(frame);
  const int width = std::max(1, std::min(wanted.width(), inner.width()));
  const int height = std::max(1, std::min(wanted.height(), inner.height()));
  const int left =
      std::clamp(wanted.left(), inner.left(), std::max(inner.left(), inner.left() + inner.width() - width));
  const int top =
      std::clamp(wanted.top(), inner.top(), std::max(inner.top(), inner.top() + inner.height() - height));
  return {left, top, width, height};
}

TWindowPlaceStore* InstallWindowPlaceStore(TWindowPlaceStore* store) {
  TWindowPlaceStore* previous = g_store;
  g_store = store;
  return previous;
}

TWindowPlacement::TWindowPlacement(QWidget& window, const QString& name, const QSize& defaultSize)
    : QObject(&window), m_window(window), m_name(name), m_defaultSize(defaultSize) {
  setObjectName(u"WindowPlacement"_s);
  m_window.installEventFilter(this);
}

void TWindowPlacement::Place(const QList<QRect>& availableAreas, const QMargins& frame) {
  if (availableAreas.isEmpty()) return;
  const std::optional<TWindowPlace> stored =
      g_store != nullptr ? ParseWindowPlace(g_store->ReadPlace(m_name)) : std::nullopt;
  QRect wanted = stored ? stored->Geometry
                        : QRect(QPoint(), m_defaultSize.isValid() ? m_defaultSize : m_window.sizeHint());
  const QWidget* parent = m_window.parentWidget() != nullptr ? m_window.parentWidget()->window() : nullptr;
  if (!stored) {
    const bool onParent = parent != nullptr && parent->isVisible();
    wanted.moveCenter(onParent ? parent->geometry().center() : availableAreas.front().center());
  }
  // The screen the place lies on; a place off every screen comes back to the first one.
  const auto area = std::find_if(availableAreas.cbegin(), availableAreas.cend(),
                                 [&wanted](const QRect& a) { return a.contains(wanted.center()); });
  const QRect chosen = area != availableAreas.cend() ? *area : availableAreas.front();
  if (area == availableAreas.cend()) wanted.moveCenter(chosen.center());
  m_window.setGeometry(FitIntoArea(wanted, chosen, frame));
  if (stored && stored->Maximized) m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
}

void TWindowPlacement::Remember() {
  if (g_store == nullptr) return;
  const bool maximized = m_window.isMaximized();
  const QRect normal = maximized ? m_window.normalGeometry() : m_window.geometry();
  if (normal.isEmpty()) return;
  g_store->WritePlace(m_name, WindowPlaceText({normal, maximized}));
}

void TWindowPlacement::RefitToFrame() {
  if (!m_window.isVisible() || m_window.isMaximized() || m_window.isFullScreen()) return;
  const QMargins frame = FrameOf(m_window);
  if (frame.isNull()) return;
  m_awaitingFrame = false;
  g_lastFrame = frame;
  const QList<QRect> areas = AvailableAreas(m_window);
  if (areas.isEmpty() || areas.front().contains(m_window.frameGeometry())) return;
  const QRect fitted = FitIntoArea(m_window.geometry(), areas.front(), frame);
  if (fitted != m_window.geometry()) m_window.setGeometry(fitted);
}

bool TWindowPlacement::eventFilter(QObject* watched, QEvent* event) {
  // The window manager puts its frame around the window some time after it is shown and
  // then moves it: the first such move with a frame fits the window once more, frame included.
  if (watched == &m_window && m_awaitingFrame && event->spontaneous() && event->type() == QEvent::Move)
    RefitToFrame();
  if (watched == &m_window && !event->spontaneous()) {
    if (event->type() == QEvent::Show) {
      const QMargins ownFrame = FrameOf(m_window);
      Place(AvailableAreas(m_window), ownFrame.isNull() ? g_lastFrame : ownFrame);
      m_awaitingFrame = true;
      QTimer::singleShot(0, this, [this] { RefitToFrame(); });
    } else if (event->type() == QEvent::Hide) {
      Remember();
    }
  }
  return QObject::eventFilter(watched, event);
}

TWindowPlacement* KeepWindowPlace(QWidget& window, const QString& name, const QSize& defaultSize) {
  return new TWindowPlacement(window, name, defaultSize);
}
