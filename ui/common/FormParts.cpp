#include "ui/common/FormParts.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QVBoxLayout* AddGroup(QBoxLayout* parent, const QString& name, const QString& title, QGroupBox** group) {
  auto* box = new QGroupBox(title);
  box->setObjectName(name);
  auto* stack = new QVBoxLayout(box);
  stack->setSpacing(6);
  stack->setContentsMargins(10, 8, 10, 8);
  parent->addWidget(box);
  if (group != nullptr) *group = box;
  return stack;
}

TInputRow AddInputRow(QVBoxLayout* stack, const QString& panelName, const QString& caption, QWidget* field,
                      const QString& unit, const QString& unitName) {
  TInputRow row;
  row.Panel = new QWidget;
  row.Panel->setObjectName(panelName);
  auto* line = new QHBoxLayout(row.Panel);
  line->setContentsMargins(0, 0, 0, 0);
  row.Caption = MakeLabel(row.Panel, caption);
  row.Caption->setFixedWidth(RowCaptionWidth);
  line->addWidget(row.Caption);
  if (field != nullptr) {
    field->setParent(row.Panel);
    field->setFixedWidth(RowFieldWidth);
    line->addWidget(field);
  }
  if (!unit.isEmpty() || !unitName.isEmpty()) {
    row.Unit = MakeLabel(row.Panel, unit, unitName);
    line->addWidget(row.Unit);
  }
  line->addStretch(1);
  stack->addWidget(row.Panel);
  return row;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QString& name) {
  auto* label = new QLabel(text, parent);
  if (!name.isEmpty()) label->setObjectName(name);
  return label;
}

QLabel* MakeValueLabel(QWidget* parent, const QString& name) {
  QLabel* label = MakeLabel(parent, u"N/A"_s, name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(110);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QString& name, const QString& hint) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  if (!hint.isEmpty()) button->setToolTip(hint);
  return button;
}

QString TitleCaption(const QString& title) {
  return title.isEmpty() ? QString() : title + u':';
}

namespace {

bool IsField(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QComboBox*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
         qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
         qobject_cast<const QTextEdit*>(widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
         qobject_cast<const QRadioButton*>(widget) != nullptr ||
         qobject_cast<const QCheckBox*>(widget) != nullptr;
}

}  // namespace

void FocusFirstField(QWidget* area) {
  if (area == nullptr) return;
  const QWidget* window = area->window();
  QWidget* firstControl = nullptr;
  for (QWidget* w = area->nextInFocusChain(); w != nullptr && w != area; w = w->nextInFocusChain()) {
    if (!area->isAncestorOf(w) || !w->isVisibleTo(window) || !w->isEnabled() ||
        !(w->focusPolicy() & Qt::TabFocus))
      continue;
    if (IsField(w)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
    if (firstControl == nullptr) firstControl = w;
  }
  if (firstControl != nullptr) firstControl->setFocus(Qt::TabFocusReason);
}

QWidget* MakeExplanation(QWidget* parent, const QString& text) {
  QLabel* label = MakeLabel(parent, text);
  label->setWordWrap(true);
  label->setMargin(10);
  label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  label->setFrameShape(QFrame::StyledPanel);
  return label;
}
