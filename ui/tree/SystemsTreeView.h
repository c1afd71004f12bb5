#pragma once
// TSystemsTreeView: manages one tree control as a root, a row of category nodes beneath it
// and child nodes beneath the categories, through plain records. It owns no widget.
// Every operation reports success through `Success` and never throws; the callers then
// simply stop.

#include "model/EnergyTypes.h"

#include <QIcon>
#include <QList>
#include <QString>

#include <vector>

class QPoint;
class QTreeWidget;
class QTreeWidgetItem;

struct TTreeCategory {
  int ImageIndex = -1;
  int SelectedIndex = -1;
  QString Title;
};

struct TSystemsTreeNode {
  int Category = -1;     // index of the category node; -1 for none
  void* Data = nullptr;  // the object the node stands for
  int ImageIndex = -1;
  bool Selected = false;
  int SelectedIndex = -1;
  QString Title;
};

struct TSystemsTreeViewSettings {
  std::vector<TTreeCategory> Categories;
  int ImageIndex = -1;
  int SelectedIndex = -1;
  QString Title;  // text of the root node
};

using TVisibleTabs = std::vector<int>;

// The pictures a tree control shows, by image index; kept on the control itself.
void SetTreeImages(QTreeWidget* Tree, const QList<QIcon>& Images);

class TSystemsTreeView {
 public:
  TSystemsTreeView() = default;
  TSystemsTreeView(const TSystemsTreeView&) = delete;
  TSystemsTreeView& operator=(const TSystemsTreeView&) = delete;

  // Empties the control and builds the root and the categories of `Settings`.
  void Create(bool& Success, QTreeWidget* Tree, const TSystemsTreeViewSettings& Settings);
  TClassState ClassState() const { return m_bcsClassState; }
  QTreeWidget* Tree() const { return m_tvwTree; }

  // Beneath the category node `Child.Category`.
  QTreeWidgetItem* AddChild(bool& Success, const TSystemsTreeNode& Child);
  // Beneath `Parent`; the new node becomes the last added one.
  QTreeWidgetItem* AddChild(bool& Success, const TSystemsTreeNode& Child, QTreeWidgetItem* Parent);
  QTreeWidgetItem* AddChildBeneathLastAdded(bool& Success, const TSystemsTreeNode& Child);

  static void Clear(bool& Success, TSystemsTreeNode& Node);
  static void Clear(bool& Success, TSystemsTreeViewSettings& Settings);
  // The five copies between records and control nodes. Writing to a control node changes
  // only what differs.
  static void Clone(bool& Success, TSystemsTreeNode& Destination, const TTreeCategory& Source);
  static void Clone(bool& Success, TSystemsTreeNode& Destination, const QTreeWidgetItem* Source);
  static void Clone(bool& Success, QTreeWidgetItem* Destination, const TSystemsTreeNode& Source);
  static void Clone(bool& Success, QTreeWidgetItem* Destination, const TSystemsTreeViewSettings& Source);
  static void Clone(bool& Success, QTreeWidgetItem* Destination, const QTreeWidgetItem* Source);

  // Every node may collapse except the root.
  void Collapsing(bool& Success, const QTreeWidgetItem* Node, bool& AllowCollapse) const;
  void DeleteCurrent(bool& Success);
  // Dragging a system node: a left-button press on a node below the categories starts
  // it; only a node with the same parent is an acceptable target; the drop moves it.
  void MouseDown(bool& Success, Qt::MouseButton Button, const QPoint& Position);
  void DragOver(bool& Success, const QTreeWidget* Source, const QPoint& Position, bool& Accept) const;
  void DragDrop(bool& Success, const QTreeWidget* Source, const QPoint& Position);
  // True while a drag started by MouseDown is pending.
  bool Dragging() const;

  TSystemsTreeNode FindFirst(bool& Success, const void* Data);
  int GetCategory(bool& Success, const QTreeWidgetItem* Node, bool MustBeChild) const;
  TSystemsTreeNode GetFirst(bool& Success);
  TSystemsTreeNode GetNext(bool& Success);
  TSystemsTreeNode Selected(bool& Success) const;
  void UpdateCurrent(bool& Success, const TSystemsTreeNode& Changes);
  void UpdateRoot(bool& Success, const TSystemsTreeNode& Changes);

  QTreeWidgetItem* CurrentChild() const { return m_nodCurrentChild; }
  QTreeWidgetItem* Root() const;

  // Tree-order position of a node among all nodes of the control (root = 0); -1 for none.
  static int AbsoluteIndex(const QTreeWidgetItem* Node);
  static QTreeWidgetItem* NodeAtAbsoluteIndex(QTreeWidget* Tree, int Index);

 private:
  bool IsCategoryNode(const QTreeWidgetItem* Node) const;
  QTreeWidgetItem* NextNode(QTreeWidgetItem* Node) const;
  TSystemsTreeNode RecordOf(const QTreeWidgetItem* Node, int Category) const;

  TClassState m_bcsClassState = Uninitialized;
  std::vector<QTreeWidgetItem*> m_nodCategories;
  QTreeWidgetItem* m_nodCurrentChild = nullptr;
  QTreeWidgetItem* m_nodLastAddedChild = nullptr;
  QTreeWidget* m_tvwTree = nullptr;
};
