#pragma once
// A form's objects by name, found in one walk. QObject::findChild walks the whole tree for
// each lookup; code that looks up dozens of controls of a large form asks this index
// instead. Each lookup answers exactly as findChild would: of the objects with that name
// and type, the first in findChild's order (a parent's own children first, then each
// child's descendants in turn). Objects created or renamed after the walk are not seen.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class TNamedChildren {
 public:
  explicit TNamedChildren(const QObject& root);

  // The object findChild<T*>(name) would return, or nullptr. `name` is not empty.
  template <typename T>
  T* Find(const QString& name) const {
    for (QObject* object : m_ObjectsByName.value(name)) {
      if (auto* typed = qobject_cast<T*>(object)) return typed;
    }
    return nullptr;
  }

 private:
  void AddChildrenOf(const QObject& parent);

  // Every named object, each name's list in findChild's order.
  QHash<QString, QList<QObject*>> m_ObjectsByName;
};
