// The labels that display the result presentation's texts: every QLabel below a root widget (the
// wizard form) whose objectName is a name of TResultTexts, found once and then written by name. A
// name without a label is simply not shown; hidden labels are written like visible ones.
#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

class TResultLabels {
 public:
  // Finds the labels below Root (Root itself included). Call again
  // after labels were added to the tree.
  void Bind(QWidget* Root);

  // Writes Text into every label named Name; with a colour also sets their text colour.
  void Show(const QString& Name, const QString& Text, std::optional<QColor> Colour = std::nullopt);

 private:
  QHash<QString, QList<QPointer<QLabel>>> m_lstLabels;
};
