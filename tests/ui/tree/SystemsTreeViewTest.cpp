// TSystemsTreeView on its own: building, walking the child nodes in tree order, the moves of
// a drag within a category, and the operations that must refuse.
#include "ui/tree/SystemsTreeView.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TreeFixture {
  TreeFixture() {
    tree.resize(300, 400);
    TSystemsTreeViewSettings settings;
    settings.Title = u"Project"_s;
    settings.Categories = {{1, 1, u"Systems"_s}, {2, 2, u"Pump Systems"_s}};
    bool ok = false;
    view.Create(ok, &tree, settings);
    EXPECT_TRUE(ok);
    for (int i = 0; i < 4; ++i) {
      TSystemsTreeNode node;
      node.Category = i < 3 ? 0 : 1;
      node.Data = &data[i];
      node.Title = u"S%1"_s.arg(i + 1);
      view.AddChild(ok, node);
      EXPECT_TRUE(ok);
    }
  }
  QStringList Walk() {
    QStringList titles;
    bool ok = false;
    for (TSystemsTreeNode node = view.GetFirst(ok); ok; node = view.GetNext(ok)) titles << node.Title;
    return titles;
  }
  QPoint At(const QString& title) {
    const QList<QTreeWidgetItem*> found = tree.findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
    return tree.visualItemRect(found.constFirst()).center();
  }
  bool Move(const QString& from, const QString& onto) {
    bool ok = false;
    view.MouseDown(ok, Qt::LeftButton, At(from));
    if (!ok) return false;
    view.DragDrop(ok, &tree, At(onto));
    return ok;
  }

  QTreeWidget tree;
  TSystemsTreeView view;
  int data[4]{};
};

}  // namespace

TEST(SystemsTreeViewTest, BuildsWalksAndFinds) {
  TreeFixture f;
  EXPECT_EQ(f.Walk(), (QStringList{u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s}));
  bool ok = false;
  const TSystemsTreeNode found = f.view.FindFirst(ok, &f.data[3]);
  ASSERT_TRUE(ok);
  EXPECT_EQ(found.Title, u"S4"_s);
  EXPECT_EQ(found.Category, 1);
  EXPECT_EQ(f.view.GetCategory(ok, f.view.Root(), false), -1);
  EXPECT_FALSE(ok);
  bool allow = true;
  f.view.Collapsing(ok, f.view.Root(), allow);
  EXPECT_FALSE(allow);
  f.view.Collapsing(ok, f.view.Root()->child(0), allow);
  EXPECT_TRUE(allow);
}

TEST(SystemsTreeViewTest, DraggingMovesWithinTheCategoryOnly) {
  TreeFixture f;
  EXPECT_TRUE(f.Move(u"S3"_s, u"S1"_s));  // up: before the target
  EXPECT_EQ(f.Walk(), (QStringList{u"S3"_s, u"S1"_s, u"S2"_s, u"S4"_s}));
  EXPECT_TRUE(f.Move(u"S3"_s, u"S2"_s));  // down onto the last: after it
  EXPECT_EQ(f.Walk(), (QStringList{u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s}));
  EXPECT_TRUE(f.Move(u"S1"_s, u"S2"_s));  // down: after the target
  EXPECT_EQ(f.Walk(), (QStringList{u"S2"_s, u"S1"_s, u"S3"_s, u"S4"_s}));
  EXPECT_EQ(f.tree.currentItem()->text(0), u"S1"_s);
  // Another category, a category node, the root and itself are no targets.
  EXPECT_FALSE(f.Move(u"S1"_s, u"S4"_s));
  EXPECT_FALSE(f.Move(u"S1"_s, u"Systems"_s));
  EXPECT_FALSE(f.Move(u"S1"_s, u"Project"_s));
  EXPECT_FALSE(f.Move(u"S1"_s, u"S1"_s));
  // Only system nodes start a drag.
  bool ok = true;
  f.view.MouseDown(ok, Qt::LeftButton, f.At(u"Systems"_s));
  EXPECT_FALSE(ok);
  f.view.MouseDown(ok, Qt::RightButton, f.At(u"S2"_s));
  EXPECT_FALSE(ok);
  EXPECT_EQ(f.Walk(), (QStringList{u"S2"_s, u"S1"_s, u"S3"_s, u"S4"_s}));
}

TEST(SystemsTreeViewTest, RefusesWithoutTreeTitleOrInitialisation) {
  QTreeWidget tree;
  TSystemsTreeView view;
  bool ok = true;
  TSystemsTreeNode node;
  node.Category = 0;
  node.Title = u"S"_s;
  view.AddChild(ok, node);
  EXPECT_FALSE(ok);
  TSystemsTreeViewSettings settings;
  view.Create(ok, &tree, settings);
  EXPECT_FALSE(ok);
  settings.Title = u"P"_s;
  view.Create(ok, nullptr, settings);
  EXPECT_FALSE(ok);
  view.Create(ok, &tree, settings);
  ASSERT_TRUE(ok);
  node.Title.clear();
  view.AddChild(ok, node);
  EXPECT_FALSE(ok);  // empty title, and no category 0
  view.DeleteCurrent(ok);
  EXPECT_FALSE(ok);
}
