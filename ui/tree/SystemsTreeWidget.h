#pragma once
// The tree control of the project overview: read-only, selection kept visible, no
// expand buttons at the root, the root never collapses, a pop-up menu, and system nodes
// dragged within their category to change the order.

#include <QPoint>
#include <QTreeWidget>

class QMenu;
class TSystemsTree;

class TSystemsTreeWidget final : public QTreeWidget {
  Q_OBJECT
 public:
  explicit TSystemsTreeWidget(QWidget* parent = nullptr);
  void SetSystemsTree(TSystemsTree* tree) { m_Tree = tree; }
  void SetPopupMenu(QMenu* menu) { m_Menu = menu; }

 signals:
  // A node was chosen with the mouse or the arrow keys.
  void nodeClicked();
  void nodeDoubleClicked();
  void nodeDropped();
  // Enter on a node (edit it) and Delete on a node (remove it).
  void nodeActivated();
  void nodeDeleteRequested();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool AcceptsDrag(const QPoint& position) const;

  TSystemsTree* m_Tree = nullptr;
  QMenu* m_Menu = nullptr;
  QPoint m_PressPosition;
};
