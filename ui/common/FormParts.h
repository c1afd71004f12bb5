#pragma once
// Small builders shared by the wizard's pages: labelled input rows stacked in group
// boxes (a hidden row leaves no gap), value labels and buttons with their component
// names and hints.

#include <QString>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Width of the caption column of input rows and of the edit fields in it.
inline constexpr int RowCaptionWidth = 150;
inline constexpr int RowFieldWidth = 90;

// A group box named `name` with a vertical stack; returns the stack.
QVBoxLayout* AddGroup(QBoxLayout* parent, const QString& name, const QString& title,
                      QGroupBox** group = nullptr);

struct TInputRow {
  QWidget* Panel = nullptr;
  QLabel* Caption = nullptr;
  QLabel* Unit = nullptr;
};
// One row: caption, field, unit (the unit label only when `unitName` or `unit` is given).
TInputRow AddInputRow(QVBoxLayout* stack, const QString& panelName, const QString& caption, QWidget* field,
                      const QString& unit = {}, const QString& unitName = {});

QLabel* MakeLabel(QWidget* parent, const QString& text, const QString& name = {});
// A result label: right-aligned, "N/A" until results are written.
QLabel* MakeValueLabel(QWidget* parent, const QString& name);
// The framed explanation beside the fields of a step.
QWidget* MakeExplanation(QWidget* parent, const QString& text);
QPushButton* MakeButton(QWidget* parent, const QString& caption, const QString& name,
                        const QString& hint = {});
// A slot title followed by ":"; no colon when the title is empty.
QString TitleCaption(const QString& title);
// Puts the keyboard focus on the first field of `area` in tab order that is shown (a text
// field, list, choice or option), else on its first control that takes the focus.
void FocusFirstField(QWidget* area);
