#include "report/results/ResultTexts.h"

#include "report/results/ResultCaptions.h"
#include "report/results/ResultInputs.h"
#include "report/results/ResultSlots.h"
#include "seam/ProgramErrors.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

QStringList CollectNames() {
  QStringList Names;
  for (const TResultSlot& Slot : ResultSlots()) Names += ResultSlotLabelNames(Slot.Slot);
  for (int Row = 0; Row < DutyCycleRowCount; ++Row)
    for (int Point = 1; Point <= 10; ++Point)
      Names << DutyCycleLabelName(static_cast<TDutyCycleRow>(Row), Point);
  Names << QString::fromLatin1(OldMotorClassLabel) << QString::fromLatin1(NewMotorClassLabel);
  for (const TResultCaption& Caption : ResultCaptions()) Names << Caption.Name;
  Names += EchoedInputNames();
  return Names;
}

const QSet<QString>& NameSet() {
  static const QSet<QString> Set(TResultTexts::Names().cbegin(), TResultTexts::Names().cend());
  return Set;
}

void ReportUnknownName(const QString& Name) {
  ReportProgramError(u"The result presentation has no text named \"%1\"."_s.arg(Name));
}

}  // namespace

TResultTexts::TResultTexts() {
  for (const QString& Name : Names()) m_texts.insert(Name, QString());
}

const QStringList& TResultTexts::Names() {
  static const QStringList List = CollectNames();
  return List;
}

bool TResultTexts::IsName(const QString& Name) {
  return NameSet().contains(Name);
}

QString TResultTexts::Text(const QString& Name) const {
  const auto It = m_texts.constFind(Name);
  if (It != m_texts.cend()) return *It;
  ReportUnknownName(Name);
  return {};
}

void TResultTexts::Set(const QString& Name, const QString& Text) {
  const auto It = m_texts.find(Name);
  if (It == m_texts.end()) {
    ReportUnknownName(Name);
    return;
  }
  *It = Text;
}

void TResultTexts::SetColour(const QString& Name, const QColor& Colour) {
  if (IsName(Name)) m_colours.insert(Name, Colour);
}
