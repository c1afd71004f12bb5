// Finding and writing the labels of the result texts.
#include "report/results/ResultLabels.h"

#include "report/results/ResultSlots.h"
#include "report/results/ResultTexts.h"

#include <QLabel>
#include <QPalette>

namespace {

// Every widget of the given class below Root (Root included), by objectName.
template <typename T>
QHash<QString, QList<QPointer<T>>> WidgetsByName(QWidget* Root) {
  QHash<QString, QList<QPointer<T>>> Named;
  if (Root == nullptr) return Named;
  QList<T*> All = Root->findChildren<T*>();
  if (auto* Self = qobject_cast<T*>(Root)) All.prepend(Self);
  for (T* Widget : All)
    if (!Widget->objectName().isEmpty()) Named[Widget->objectName()].append(Widget);
  return Named;
}

void SetTextColour(QLabel& Label, const QColor& Colour) {
  QPalette Palette = Label.palette();
  Palette.setColor(QPalette::WindowText, Colour);
  Label.setPalette(Palette);
}

}  // namespace

void TResultLabels::Bind(QWidget* Root) {
  m_lstLabels = WidgetsByName<QLabel>(Root);
  m_lstLabels.removeIf([](const auto& Entry) { return !TResultTexts::IsName(Entry.key()); });
}

void TResultLabels::Show(const QString& Name, const QString& Text, std::optional<QColor> Colour) {
  const auto Found = m_lstLabels.constFind(Name);
  if (Found == m_lstLabels.cend()) return;
  for (const QPointer<QLabel>& Label : *Found) {
    if (Label.isNull()) continue;
    Label->setText(Text);
    if (Colour) SetTextColour(*Label, *Colour);
  }
}
