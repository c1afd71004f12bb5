// The index of a form's controls by name answers every lookup as findChild does: the same
// control for each name and type, in findChild's order (a parent's children before any
// grandchild), which is not the order of a walk down each branch in turn.
#include "widgets/NamedChildren.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

template <typename T>
void ExpectSameAsFindChild(const QWidget& root, const TNamedChildren& index, const QString& name) {
  EXPECT_EQ(index.Find<T>(name), root.findChild<T*>(name))
      << name.toStdString() << " as " << T::staticMetaObject.className();
}

TEST(NamedChildren, FindsWhatFindChildFindsForEveryNameAndType) {
  QWidget root;
  auto named = [](QWidget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
  };
  QWidget* first = named(new QWidget(&root), u"first"_s);
  named(new QLabel(first), u"x"_s);       // deeper, but met first going down
  named(new QPushButton(&root), u"x"_s);  // a child of the root: findChild's "x"
  named(new QLabel(&root), u"x"_s);       // the root's only label "x"
  QWidget* second = named(new QWidget(&root), u"second"_s);
  QWidget* inner = named(new QWidget(first), u"inner"_s);
  named(new QLabel(inner), u"z"_s);   // three down in the first branch
  named(new QLabel(second), u"z"_s);  // two down in the second
  named(new QPushButton(second), u"only-a-button"_s);

  const TNamedChildren index(root);
  for (const QString& name :
       {u"first"_s, u"second"_s, u"inner"_s, u"x"_s, u"z"_s, u"only-a-button"_s, u"missing"_s}) {
    ExpectSameAsFindChild<QObject>(root, index, name);
    ExpectSameAsFindChild<QWidget>(root, index, name);
    ExpectSameAsFindChild<QLabel>(root, index, name);
    ExpectSameAsFindChild<QPushButton>(root, index, name);
  }
  EXPECT_NE(index.Find<QPushButton>(u"x"_s), nullptr);
  EXPECT_EQ(index.Find<QLabel>(u"only-a-button"_s), nullptr);
}

}  // namespace
