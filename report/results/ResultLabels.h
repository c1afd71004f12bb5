// The labels of the result slots and of the duty-cycle rows, found once by objectName below a
// root widget (the wizard form) and then written by slot. A name missing from the tree is
// simply not written; hidden labels are written like visible ones.
#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>

#include "report/results/ResultSlots.h"

class QLabel;
class QWidget;

class TResultLabels {
 public:
  // Finds every slot's labels, the duty-cycle labels and the utility-rebate panel below Root
  // (Root itself included). Call again after labels were added to the tree.
  void Bind(QWidget* Root);

  // Writes Text into every label of the slot; with a colour also sets their text colour.
  void SetResultLabel(int Slot, const QString& Text, std::optional<QColor> Colour = std::nullopt);
  // "N/A" into all 100 slots; colours stay.
  void ResetResultLabels();
  // The current text of the slot's first existing label; empty when it has none.
  QString Text(int Slot) const;
  // Number of labels found for the slot.
  int LabelCount(int Slot) const;

  void SetDutyCycleLabel(TDutyCycleRow Row, int Point, const QString& Text);
  // Shows or hides the Step 4 utility-rebate panel when it exists.
  void SetUtilityRebatePanelVisible(bool Visible);

 private:
  std::array<QList<QPointer<QLabel>>, ResultSlotCount> m_lstSlotLabels;
  std::array<std::array<QList<QPointer<QLabel>>, 10>, DutyCycleRowCount> m_lstDutyCycleLabels;
  QList<QPointer<QWidget>> m_lstUtilityRebatePanels;
};
