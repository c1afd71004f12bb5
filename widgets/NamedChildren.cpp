#include "widgets/NamedChildren.h"

TNamedChildren::TNamedChildren(const QObject& root) {
  AddChildrenOf(root);
}

// findChild's order: all of a parent's children are tried before any grandchild, then the
// search goes down into each child in turn.
void TNamedChildren::AddChildrenOf(const QObject& parent) {
  const QObjectList& children = parent.children();
  for (QObject* child : children) {
    const QString name = child->objectName();
    if (!name.isEmpty()) m_ObjectsByName[name].append(child);
  }
  for (const QObject* child : children) AddChildrenOf(*child);
}
