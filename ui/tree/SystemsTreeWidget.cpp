/*
 * Forwards the control's mouse, key and drag events to the TSystemsTreeView behind the
 * TSystemsTree set with SetSystemsTree, and reports user actions as signals. A left press lets
 * MouseDown mark the dragged node; moving past the start distance starts a drag in this widget's
 * own format, DragOver decides its acceptance at each position, and DragDrop performs the move.
 * Without an attached tree view, clicks and keys still emit their signals, but nothing can be
 * dragged and no collapse is refused.
 */
#include "ui/tree/SystemsTreeWidget.h"

#include "ui/tree/SystemsTree.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

using namespace Qt::StringLiterals;

namespace {
// The format only marks the drag as this widget's; the payload is empty because DragDrop finds the
// node through the position stored on the control.
constexpr char DragMimeType[] = "application/x-wattlore-system-node";
}

TSystemsTreeWidget::TSystemsTreeWidget(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setRootIsDecorated(false);
  setExpandsOnDoubleClick(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDropIndicatorShown(true);
  setIconSize(QSize(20, 20));
  // The selection stays visible when the tree loses the focus.
  QPalette colours = palette();
  colours.setColor(QPalette::Inactive, QPalette::Highlight,
                   colours.color(QPalette::Active, QPalette::Highlight));
  colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   colours.color(QPalette::Active, QPalette::HighlightedText));
  setPalette(colours);
  // The signal comes after the collapse, so a refused collapse is undone by expanding again;
  // Collapsing refuses only the root.
  connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
    if (m_Tree == nullptr || m_Tree->TreeView() == nullptr) return;
    bool ok = false;
    bool allow = true;
    m_Tree->TreeView()->Collapsing(ok, item, allow);
    if (!allow) item->setExpanded(true);
  });
}

void TSystemsTreeWidget::mousePressEvent(QMouseEvent* event) {
  // The base handler runs first so the pressed item is already current when nodeClicked is
  // emitted; nodeClicked follows every press, on any button and even on empty space.
  QTreeWidget::mousePressEvent(event);
  m_PressPosition = event->position().toPoint();
  if (m_Tree != nullptr && m_Tree->TreeView() != nullptr) {
    bool ok = false;
    m_Tree->TreeView()->MouseDown(ok, event->button(), m_PressPosition);
  }
  emit nodeClicked();
}

void TSystemsTreeWidget::mouseMoveEvent(QMouseEvent* event) {
  // The base handler is never called here, so Qt starts no item drag of its own; a drag starts
  // only with the left button held, a drag marked by MouseDown and a move of at least the start
  // distance.
  if (!(event->buttons() & Qt::LeftButton) || m_Tree == nullptr || m_Tree->TreeView() == nullptr ||
      !m_Tree->TreeView()->Dragging() ||
      (event->position().toPoint() - m_PressPosition).manhattanLength() < QApplication::startDragDistance())
    return;
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData;
  mime->setData(QString::fromLatin1(DragMimeType), {});
  drag->setMimeData(mime);
  drag->exec(Qt::MoveAction);
}

void TSystemsTreeWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  emit nodeDoubleClicked();
}

void TSystemsTreeWidget::keyPressEvent(QKeyEvent* event) {
  // Return, Enter and Delete are taken only without modifiers, the keypad one allowed for the
  // keypad Enter, and never reach the base handler.
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        emit nodeActivated();
        event->accept();
        return;
      case Qt::Key_Delete:
        emit nodeDeleteRequested();
        event->accept();
        return;
      default:
        break;
    }
  }
  // Other keys go to the base handler, and nodeClicked follows only when the current item changed,
  // so an arrow key at the first or last node emits nothing.
  const QTreeWidgetItem* before = currentItem();
  QTreeWidget::keyPressEvent(event);
  if (currentItem() != before) emit nodeClicked();
}

bool TSystemsTreeWidget::AcceptsDrag(const QPoint& position) const {
  if (m_Tree == nullptr || m_Tree->TreeView() == nullptr) return false;
  bool ok = false;
  bool accept = false;
  m_Tree->TreeView()->DragOver(ok, this, position, accept);
  return accept;
}

void TSystemsTreeWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (event->source() == this && event->mimeData()->hasFormat(QString::fromLatin1(DragMimeType))) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void TSystemsTreeWidget::dragMoveEvent(QDragMoveEvent* event) {
  if (event->source() == this && AcceptsDrag(event->position().toPoint())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void TSystemsTreeWidget::dropEvent(QDropEvent* event) {
  if (event->source() != this || m_Tree == nullptr || m_Tree->TreeView() == nullptr) {
    event->ignore();
    return;
  }
  bool ok = false;
  // The result is ignored: nodeDropped is emitted even when nothing moved, for example after a
  // drop onto the dragged node itself.
  m_Tree->TreeView()->DragDrop(ok, this, event->position().toPoint());
  // The tree moved the node itself; Qt must not move anything.
  event->setDropAction(Qt::IgnoreAction);
  event->accept();
  emit nodeDropped();
}

void TSystemsTreeWidget::contextMenuEvent(QContextMenuEvent* event) {
  // Without a menu, the right click does nothing.
  if (m_Menu != nullptr) m_Menu->exec(event->globalPos());
}
