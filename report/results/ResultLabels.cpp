// Finding and writing the result labels.
#include "report/results/ResultLabels.h"

#include <QHash>
#include <QLabel>
#include <QPalette>

using namespace Qt::StringLiterals;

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
  const auto Labels = WidgetsByName<QLabel>(Root);
  for (int Slot = 0; Slot < ResultSlotCount; ++Slot) {
    auto& Found = m_lstSlotLabels[static_cast<std::size_t>(Slot)];
    Found.clear();
    for (const QString& Name : ResultSlotLabelNames(Slot)) Found += Labels.value(Name);
  }
  for (int Row = 0; Row < DutyCycleRowCount; ++Row)
    for (int Point = 1; Point <= 10; ++Point)
      m_lstDutyCycleLabels[static_cast<std::size_t>(Row)][static_cast<std::size_t>(Point - 1)] =
          Labels.value(DutyCycleLabelName(static_cast<TDutyCycleRow>(Row), Point));
  m_lstUtilityRebatePanels = WidgetsByName<QWidget>(Root).value(QString::fromLatin1(UtilityRebatePanelName));
}

void TResultLabels::SetResultLabel(int Slot, const QString& Text, std::optional<QColor> Colour) {
  if (Slot < 0 || Slot >= ResultSlotCount) return;
  for (const QPointer<QLabel>& Label : m_lstSlotLabels[static_cast<std::size_t>(Slot)]) {
    if (Label.isNull()) continue;
    Label->setText(Text);
    if (Colour) SetTextColour(*Label, *Colour);
  }
}

void TResultLabels::ResetResultLabels() {
  for (int Slot = 0; Slot < ResultSlotCount; ++Slot) SetResultLabel(Slot, u"N/A"_s);
}

QString TResultLabels::Text(int Slot) const {
  if (Slot < 0 || Slot >= ResultSlotCount) return {};
  for (const QPointer<QLabel>& Label : m_lstSlotLabels[static_cast<std::size_t>(Slot)])
    if (!Label.isNull()) return Label->text();
  return {};
}

int TResultLabels::LabelCount(int Slot) const {
  if (Slot < 0 || Slot >= ResultSlotCount) return 0;
  int Count = 0;
  for (const QPointer<QLabel>& Label : m_lstSlotLabels[static_cast<std::size_t>(Slot)])
    if (!Label.isNull()) ++Count;
  return Count;
}

void TResultLabels::SetDutyCycleLabel(TDutyCycleRow Row, int Point, const QString& Text) {
  if (Point < 1 || Point > 10) return;
  for (const QPointer<QLabel>& Label :
       m_lstDutyCycleLabels[static_cast<std::size_t>(Row)][static_cast<std::size_t>(Point - 1)])
    if (!Label.isNull()) Label->setText(Text);
}

void TResultLabels::SetUtilityRebatePanelVisible(bool Visible) {
  for (const QPointer<QWidget>& Panel : m_lstUtilityRebatePanels)
    if (!Panel.isNull()) Panel->setVisible(Visible);
}
