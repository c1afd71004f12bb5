/*
 * Keeps a tree control in three levels (one root, the category nodes beneath it and system nodes
 * beneath the categories) and converts between its nodes and TSystemsTreeNode records. Per-node
 * data, image indexes and the picture list live on the items and on the control through Qt roles
 * and dynamic properties, so the class itself holds only its state and node pointers: the category
 * nodes, a cursor that GetFirst, GetNext and FindFirst move and that UpdateCurrent and
 * DeleteCurrent act on, and the last added node. Most members do nothing until Create has
 * succeeded. A drag is tracked by the tree-order position stored on the control, set by MouseDown
 * and consumed by DragDrop.
 */
#include "ui/tree/SystemsTreeView.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVariant>

namespace {

// Where a node keeps what the control itself has no field for.
constexpr int DataRole = Qt::UserRole;
// Image indexes are stored beside the icon so that WriteImages can tell an unchanged index; the
// selected index is only stored and read back by Clone, never drawn.
constexpr int ImageIndexRole = Qt::UserRole + 1;
constexpr int SelectedIndexRole = Qt::UserRole + 2;
// The control's property that holds the tree position of the node being dragged (0: none).
constexpr char DragTagProperty[] = "Tag";
// The picture list set by SetTreeImages; ShowImage looks image indexes up in it.
constexpr char ImagesProperty[] = "VornTreeImages";

// The pointer is kept as an integer in the role; a node that never got data gives an invalid
// variant, which converts to 0, so the result is nullptr.
void* NodeData(const QTreeWidgetItem* Node) {
  return reinterpret_cast<void*>(Node->data(0, DataRole).value<quintptr>());
}

// -1 when the role was never written, matching the -1 defaults of the records.
int NodeInt(const QTreeWidgetItem* Node, int Role) {
  const QVariant value = Node->data(0, Role);
  return value.isValid() ? value.toInt() : -1;
}

// A node in no control is left unchanged; an index outside the picture list gives an empty icon.
void ShowImage(QTreeWidgetItem* Node, int ImageIndex) {
  QTreeWidget* tree = Node->treeWidget();
  if (tree == nullptr) return;
  const QList<QIcon> images = tree->property(ImagesProperty).value<QList<QIcon>>();
  Node->setIcon(0, ImageIndex >= 0 && ImageIndex < images.size() ? images.at(ImageIndex) : QIcon());
}

// Writes the images, re-drawing the picture only when the index changed.
void WriteImages(QTreeWidgetItem* Node, int ImageIndex, int SelectedIndex) {
  // An empty icon also forces a redraw, so a node whose index was stored while it was in no
  // control, or before the pictures were set, gets its picture on the next write.
  if (NodeInt(Node, ImageIndexRole) != ImageIndex || Node->icon(0).isNull()) {
    Node->setData(0, ImageIndexRole, ImageIndex);
    ShowImage(Node, ImageIndex);
  }
  if (NodeInt(Node, SelectedIndexRole) != SelectedIndex) Node->setData(0, SelectedIndexRole, SelectedIndex);
}

void WriteSelected(QTreeWidgetItem* Node, bool Selected) {
  QTreeWidget* tree = Node->treeWidget();
  // Nothing happens when the control's current item already matches the wish; deselecting only
  // clears the highlight, and the node may stay the control's current item.
  if (tree == nullptr || (tree->currentItem() == Node) == Selected) return;
  if (Selected) {
    tree->setCurrentItem(Node);
  } else {
    Node->setSelected(false);
  }
}

// Root 0, category 1, system node 2.
int Depth(const QTreeWidgetItem* Node) {
  int depth = 0;
  for (const QTreeWidgetItem* p = Node->parent(); p != nullptr; p = p->parent()) ++depth;
  return depth;
}

// The node that follows in tree order, going down into children first.
QTreeWidgetItem* FollowingNode(const QTreeWidgetItem* Node) {
  // Pre-order successor: without children, climb until an ancestor has a next sibling. For the
  // last system of the last category it climbs to that category, then to the root, and when the
  // root is the only top-level item the result is nullptr.
  if (Node->childCount() > 0) return Node->child(0);
  for (const QTreeWidgetItem* n = Node; n != nullptr; n = n->parent()) {
    if (QTreeWidgetItem* parent = n->parent()) {
      const int i = parent->indexOfChild(const_cast<QTreeWidgetItem*>(n));
      if (i + 1 < parent->childCount()) return parent->child(i + 1);
    } else if (QTreeWidget* tree = n->treeWidget()) {
      const int i = tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(n));
      if (i + 1 < tree->topLevelItemCount()) return tree->topLevelItem(i + 1);
    }
  }
  return nullptr;
}

}  // namespace

void SetTreeImages(QTreeWidget* Tree, const QList<QIcon>& Images) {
  if (Tree != nullptr) Tree->setProperty(ImagesProperty, QVariant::fromValue(Images));
}

// Counts nodes in pre-order from the first top-level item, collapsed ones included, so the cost
// grows with the tree. With a root, a category and systems A and B beneath it, B is 3 (root 0,
// category 1, A 2).
int TSystemsTreeView::AbsoluteIndex(const QTreeWidgetItem* Node) {
  if (Node == nullptr || Node->treeWidget() == nullptr) return -1;
  QTreeWidget* tree = Node->treeWidget();
  int index = 0;
  for (QTreeWidgetItem* n = tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr; n != nullptr;
       n = FollowingNode(n), ++index) {
    if (n == Node) return index;
  }
  return -1;
}

// Inverse of AbsoluteIndex: takes Index pre-order steps from the first top-level item; an index
// past the last node gives nullptr.
QTreeWidgetItem* TSystemsTreeView::NodeAtAbsoluteIndex(QTreeWidget* Tree, int Index) {
  if (Tree == nullptr || Index < 0 || Tree->topLevelItemCount() == 0) return nullptr;
  QTreeWidgetItem* n = Tree->topLevelItem(0);
  for (int i = 0; n != nullptr && i < Index; ++i) n = FollowingNode(n);
  return n;
}

// State and pointers are reset before the checks, so a failed call keeps no old node pointers; a
// missing control or an empty root title fails at once.
void TSystemsTreeView::Create(bool& Success, QTreeWidget* Tree, const TSystemsTreeViewSettings& Settings) {
  Success = false;
  m_bcsClassState = Uninitialized;
  m_nodCategories.clear();
  m_nodCurrentChild = nullptr;
  m_nodLastAddedChild = nullptr;
  m_tvwTree = nullptr;
  if (Tree == nullptr || Settings.Title.isEmpty()) return;

  // While Initializing, only AddChild with a parent accepts calls; every other member waits for
  // Initialized.
  m_bcsClassState = Initializing;
  m_tvwTree = Tree;
  m_nodCategories.resize(Settings.Categories.size(), nullptr);
  // Painting is paused for the rebuild and then restored to what it was, not simply switched on.
  const bool updates = Tree->updatesEnabled();
  Tree->setUpdatesEnabled(false);
  Tree->clear();
  // Any pending drag is forgotten along with the old nodes.
  Tree->setProperty(DragTagProperty, 0);
  // The root is placed in the control before Clone, so ShowImage can reach the picture list; the
  // same holds for each category item below.
  auto* root = new QTreeWidgetItem(Tree);
  bool ok = false;
  Clone(ok, root, Settings);
  if (ok) Tree->setCurrentItem(root);
  for (std::size_t i = 0; ok && i < Settings.Categories.size(); ++i) {
    TSystemsTreeNode node;
    // A category goes through a record, so its node gets no data and is not selected.
    Clone(ok, node, Settings.Categories[i]);
    if (!ok) break;
    auto* item = new QTreeWidgetItem(root);
    Clone(ok, item, node);
    m_nodCategories[i] = item;
  }
  if (ok) root->setExpanded(true);
  Tree->setUpdatesEnabled(updates);
  // On failure the nodes built so far stay in the control, but the state falls back to
  // Uninitialized.
  if (!ok) {
    m_bcsClassState = Uninitialized;
    return;
  }
  m_bcsClassState = Initialized;
  Success = true;
}

QTreeWidgetItem* TSystemsTreeView::Root() const {
  return m_tvwTree != nullptr && m_tvwTree->topLevelItemCount() > 0 ? m_tvwTree->topLevelItem(0) : nullptr;
}

QTreeWidgetItem* TSystemsTreeView::AddChild(bool& Success, const TSystemsTreeNode& Child) {
  Success = false;
  // Fails unless Initialized and Category is a valid index; with three categories, Category 3 or
  // -1 gives nullptr.
  if (m_bcsClassState != Initialized || Child.Category < 0 ||
      Child.Category >= static_cast<int>(m_nodCategories.size()))
    return nullptr;
  return AddChild(Success, Child, m_nodCategories[static_cast<std::size_t>(Child.Category)]);
}

QTreeWidgetItem* TSystemsTreeView::AddChild(bool& Success, const TSystemsTreeNode& Child,
                                            QTreeWidgetItem* Parent) {
  Success = false;
  if (m_bcsClassState == Uninitialized || Child.Title.isEmpty() || Parent == nullptr) return nullptr;
  // Created under Parent before Clone so that images and selection reach the control; deleting it
  // on failure also takes it out of Parent.
  auto* item = new QTreeWidgetItem(Parent);
  Clone(Success, item, Child);
  if (!Success) {
    delete item;
    return nullptr;
  }
  // Expanding the parent keeps the new node visible.
  Parent->setExpanded(true);
  m_nodLastAddedChild = item;
  return item;
}

// Fails when nothing was added yet, since the pointer is then nullptr.
QTreeWidgetItem* TSystemsTreeView::AddChildBeneathLastAdded(bool& Success, const TSystemsTreeNode& Child) {
  return AddChild(Success, Child, m_nodLastAddedChild);
}

void TSystemsTreeView::Clear(bool& Success, TSystemsTreeNode& Node) {
  Node = TSystemsTreeNode();
  Success = true;
}

void TSystemsTreeView::Clear(bool& Success, TSystemsTreeViewSettings& Settings) {
  Settings = TSystemsTreeViewSettings();
  Success = true;
}

void TSystemsTreeView::Clone(bool& Success, TSystemsTreeNode& Destination, const TTreeCategory& Source) {
  // Clear sets Success true and nothing here can fail; Category, Data and Selected keep their
  // defaults.
  Clear(Success, Destination);
  Destination.ImageIndex = Source.ImageIndex;
  Destination.SelectedIndex = Source.SelectedIndex;
  Destination.Title = Source.Title;
}

void TSystemsTreeView::Clone(bool& Success, TSystemsTreeNode& Destination, const QTreeWidgetItem* Source) {
  Success = false;
  if (Source == nullptr) return;
  // Category is not touched, so RecordOf sets it afterwards; Selected means being the control's
  // current item.
  Destination.Data = NodeData(Source);
  Destination.ImageIndex = NodeInt(Source, ImageIndexRole);
  Destination.SelectedIndex = NodeInt(Source, SelectedIndexRole);
  Destination.Selected = Source->treeWidget() != nullptr && Source->treeWidget()->currentItem() == Source;
  Destination.Title = Source->text(0);
  Success = true;
}

void TSystemsTreeView::Clone(bool& Success, QTreeWidgetItem* Destination, const TSystemsTreeNode& Source) {
  Success = false;
  if (Destination == nullptr) return;
  // The record's Category is ignored, so the node stays under its parent; each field is written
  // only when it differs, which spares the change notices that setData and setText send.
  if (NodeData(Destination) != Source.Data)
    Destination->setData(0, DataRole, QVariant::fromValue(reinterpret_cast<quintptr>(Source.Data)));
  WriteImages(Destination, Source.ImageIndex, Source.SelectedIndex);
  if (Destination->text(0) != Source.Title) Destination->setText(0, Source.Title);
  WriteSelected(Destination, Source.Selected);
  Success = true;
}

void TSystemsTreeView::Clone(bool& Success, QTreeWidgetItem* Destination,
                             const TSystemsTreeViewSettings& Source) {
  Success = false;
  if (Destination == nullptr) return;
  // Settings carry no data or selection, so only the node's pictures and title change.
  WriteImages(Destination, Source.ImageIndex, Source.SelectedIndex);
  if (Destination->text(0) != Source.Title) Destination->setText(0, Source.Title);
  Success = true;
}

void TSystemsTreeView::Clone(bool& Success, QTreeWidgetItem* Destination, const QTreeWidgetItem* Source) {
  // Copies through a record: Data, images, title and selection move over while the destination
  // keeps its place, and if the source is current the destination becomes current.
  TSystemsTreeNode node;
  Clone(Success, node, Source);
  if (Success) Clone(Success, Destination, node);
}

void TSystemsTreeView::Collapsing(bool& Success, const QTreeWidgetItem* Node, bool& AllowCollapse) const {
  Success = Node != nullptr;
  // Only nodes without a parent, which is the root, and a null node are refused.
  AllowCollapse = Node != nullptr && Node->parent() != nullptr;
}

void TSystemsTreeView::DeleteCurrent(bool& Success) {
  Success = false;
  if (m_bcsClassState != Initialized || m_nodCurrentChild == nullptr) return;
  // When the current child is also the last added one, that pointer is cleared as well so it does
  // not point at the deleted node.
  if (m_nodLastAddedChild == m_nodCurrentChild) m_nodLastAddedChild = nullptr;
  delete m_nodCurrentChild;
  m_nodCurrentChild = nullptr;
  Success = true;
}

void TSystemsTreeView::MouseDown(bool& Success, Qt::MouseButton Button, const QPoint& Position) {
  Success = false;
  if (m_bcsClassState != Initialized || Button != Qt::LeftButton) return;
  const QTreeWidgetItem* node = m_tvwTree->itemAt(Position);
  // Only nodes at depth 2 or more can be dragged; their tree position is then at least 2, which
  // Dragging reads as a pending drag, as 0 means none.
  if (node == nullptr || Depth(node) < 2) return;
  m_tvwTree->setProperty(DragTagProperty, AbsoluteIndex(node));
  Success = true;
}

bool TSystemsTreeView::Dragging() const {
  return m_tvwTree != nullptr && m_tvwTree->property(DragTagProperty).toInt() > 0;
}

void TSystemsTreeView::DragOver(bool& Success, const QTreeWidget* Source, const QPoint& Position,
                                bool& Accept) const {
  Accept = false;
  Success = false;
  if (m_bcsClassState != Initialized) return;
  // From here Success only says the view is ready; Accept carries the answer.
  Success = true;
  if (Source != m_tvwTree || !Dragging()) return;
  const QTreeWidgetItem* dragged =
      NodeAtAbsoluteIndex(m_tvwTree, m_tvwTree->property(DragTagProperty).toInt());
  const QTreeWidgetItem* target = m_tvwTree->itemAt(Position);
  // The target must share the dragged node's parent; the dragged node itself qualifies, and
  // DragDrop then leaves it where it is.
  Accept = dragged != nullptr && target != nullptr && target->parent() != nullptr &&
           target->parent() == dragged->parent();
}

void TSystemsTreeView::DragDrop(bool& Success, const QTreeWidget* Source, const QPoint& Position) {
  Success = false;
  if (m_bcsClassState != Initialized || Source != m_tvwTree) return;
  const int draggedIndex = m_tvwTree->property(DragTagProperty).toInt();
  // The tag is cleared before any check, so every drop ends the drag, whether a node moves or not.
  m_tvwTree->setProperty(DragTagProperty, 0);
  QTreeWidgetItem* dragged = draggedIndex > 0 ? NodeAtAbsoluteIndex(m_tvwTree, draggedIndex) : nullptr;
  QTreeWidgetItem* target = m_tvwTree->itemAt(Position);
  if (dragged == nullptr || target == nullptr || target == dragged) return;
  QTreeWidgetItem* parent = dragged->parent();
  if (parent == nullptr || target->parent() != parent) return;

  QTreeWidgetItem* insertBefore = target;
  // A node dragged downwards goes after the target, one dragged upwards before it. With siblings
  // A, B, C at positions 3, 4, 5: dropping A onto C gives 3 < 5, and the node after C is the next
  // category or nothing, so A is appended (B, C, A); dropping C onto A gives C, A, B.
  if (draggedIndex < AbsoluteIndex(target)) {
    insertBefore = FollowingNode(target);
    if (insertBefore != nullptr && insertBefore->parent() != parent) insertBefore = nullptr;
  }
  // The move builds a copy at the new place and deletes the original; the copy is placed before it
  // is filled so its picture and selection reach the control, and it keeps the same Data pointer,
  // so FindFirst still finds the system.
  auto* moved = new QTreeWidgetItem();
  if (insertBefore != nullptr) {
    parent->insertChild(parent->indexOfChild(insertBefore), moved);
  } else {
    parent->addChild(moved);
  }
  TSystemsTreeNode record;
  Clone(Success, record, dragged);
  record.Selected = true;
  if (Success) Clone(Success, moved, record);
  // Pointers to the dragged node are redirected to the copy before the original is deleted;
  // Success reports only the copy.
  if (m_nodCurrentChild == dragged) m_nodCurrentChild = moved;
  if (m_nodLastAddedChild == dragged) m_nodLastAddedChild = moved;
  delete dragged;
  m_tvwTree->setCurrentItem(moved);
}

bool TSystemsTreeView::IsCategoryNode(const QTreeWidgetItem* Node) const {
  for (const QTreeWidgetItem* category : m_nodCategories) {
    if (category == Node) return true;
  }
  return false;
}

QTreeWidgetItem* TSystemsTreeView::NextNode(QTreeWidgetItem* Node) const {
  for (QTreeWidgetItem* n = FollowingNode(Node); n != nullptr; n = FollowingNode(n)) {
    // Skips categories and nodes deeper than the systems and crosses into the next category. After
    // the last system of category 0 comes the category 1 node, which is skipped, then its first
    // system; empty categories are passed over.
    if (n->parent() != nullptr && IsCategoryNode(n->parent())) return n;
  }
  return nullptr;
}

// The Clone result is ignored: a null node just gives a default record carrying the given
// Category.
TSystemsTreeNode TSystemsTreeView::RecordOf(const QTreeWidgetItem* Node, int Category) const {
  TSystemsTreeNode record;
  bool ok = false;
  Clone(ok, record, Node);
  record.Category = Category;
  return record;
}

TSystemsTreeNode TSystemsTreeView::FindFirst(bool& Success, const void* Data) {
  // Walks with the same cursor as GetFirst and GetNext, so a match leaves the current child on it
  // for UpdateCurrent or DeleteCurrent; Data is compared by address.
  for (TSystemsTreeNode node = GetFirst(Success); Success; node = GetNext(Success)) {
    if (node.Data == Data) return node;
  }
  // No match: Success is false, the cursor is cleared and a default record (Category -1, Data
  // nullptr) comes back.
  m_nodCurrentChild = nullptr;
  return {};
}

int TSystemsTreeView::GetCategory(bool& Success, const QTreeWidgetItem* Node, bool MustBeChild) const {
  Success = false;
  if (m_bcsClassState != Initialized || Node == nullptr) return -1;
  for (std::size_t i = 0; i < m_nodCategories.size(); ++i) {
    // With MustBeChild only nodes directly beneath a category count; without it a category node
    // also gives its own index. The root and nodes beneath systems give -1 either way.
    if (Node->parent() == m_nodCategories[i] || (!MustBeChild && Node == m_nodCategories[i])) {
      Success = true;
      return static_cast<int>(i);
    }
  }
  return -1;
}

TSystemsTreeNode TSystemsTreeView::GetFirst(bool& Success) {
  Success = false;
  // The cursor is reset first, so a failed call leaves no current child.
  m_nodCurrentChild = nullptr;
  if (m_bcsClassState != Initialized) return {};
  for (std::size_t i = 0; i < m_nodCategories.size(); ++i) {
    // Empty categories are skipped, so the walk starts at the first system of the first non-empty
    // category.
    if (m_nodCategories[i] != nullptr && m_nodCategories[i]->childCount() > 0) {
      m_nodCurrentChild = m_nodCategories[i]->child(0);
      Success = true;
      return RecordOf(m_nodCurrentChild, static_cast<int>(i));
    }
  }
  return {};
}

TSystemsTreeNode TSystemsTreeView::GetNext(bool& Success) {
  Success = false;
  if (m_bcsClassState != Initialized || m_nodCurrentChild == nullptr) return {};
  QTreeWidgetItem* next = NextNode(m_nodCurrentChild);
  // At the end Success is false but the cursor stays on the last system.
  if (next == nullptr) return {};
  m_nodCurrentChild = next;
  bool ok = false;
  // NextNode only returns children of categories, so this lookup finds one.
  const int category = GetCategory(ok, next, true);
  Success = true;
  return RecordOf(next, category);
}

TSystemsTreeNode TSystemsTreeView::Selected(bool& Success) const {
  Success = false;
  if (m_bcsClassState != Initialized) return {};
  // The current item may be the root (Category -1) or a category (its own index); the cursor of
  // GetFirst and GetNext is not moved.
  const QTreeWidgetItem* node = m_tvwTree->currentItem();
  if (node == nullptr) return {};
  bool ok = false;
  const int category = GetCategory(ok, node, false);
  TSystemsTreeNode record = RecordOf(node, category);
  record.Selected = true;
  Success = true;
  return record;
}

void TSystemsTreeView::UpdateCurrent(bool& Success, const TSystemsTreeNode& Changes) {
  Success = false;
  if (m_bcsClassState != Initialized || m_nodCurrentChild == nullptr) return;
  bool ok = false;
  const int category = GetCategory(ok, m_nodCurrentChild, true);
  // In the same category the node changes in place, since Clone ignores Category. Otherwise the
  // node is deleted and a new one is appended to the end of the other category; it becomes the
  // current child and the last added node, and the current child is nullptr when that AddChild
  // fails.
  if (category == Changes.Category) {
    Clone(Success, m_nodCurrentChild, Changes);
    return;
  }
  DeleteCurrent(ok);
  if (ok) m_nodCurrentChild = AddChild(Success, Changes);
}

void TSystemsTreeView::UpdateRoot(bool& Success, const TSystemsTreeNode& Changes) {
  Success = false;
  QTreeWidgetItem* root = m_bcsClassState == Initialized ? Root() : nullptr;
  if (root == nullptr) return;
  // Only the root's pictures and title change; Data, Selected and Category of Changes are ignored.
  WriteImages(root, Changes.ImageIndex, Changes.SelectedIndex);
  if (root->text(0) != Changes.Title) root->setText(0, Changes.Title);
  Success = true;
}
