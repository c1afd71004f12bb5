/*
 * Builds Step 2's life-cycle input group and keeps its four fields in line with the project's
 * life-cycle inputs. The constructor creates each field, gives it a range tooltip from Limits,
 * connects editingFinished to FieldLeft, and then calls Load to show the project's values.
 * FieldLeft parses, clamps and rounds the left field's text and writes the whole input set back.
 * It then reloads every field, and only when a value actually changed does it mark the session
 * modified and call the stored callback.
 */
#include "ui/wizard/LifeCycleInputsGroup.h"

#include "ui/common/FieldRange.h"
#include "ui/common/FormParts.h"
#include "ui/editor/FieldFilters.h"

#include "data/ProjectLifeCycleInputs.h"
#include "data/ProjectSession.h"
#include "data/SlotTable.h"
#include "seam/DialogSeam.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Handed to the numeric filter as each field's length.
constexpr int FieldLength = 6;

QLineEdit* MakeInput(QWidget* page, const QString& name) {
  auto* edit = new QLineEdit(page);
  edit->setObjectName(name);
  InstallNumericFilter(edit, FieldLength);
  edit->setFixedWidth(RowFieldWidth);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

}  // namespace

// A limit as its field shows it.
QString TLifeCycleInputsGroup::LimitText(double limit, const TFieldLimits& limits) {
  // Limits with no decimals print as plain numbers, such as 30. The others use the same life-cycle
  // value format as the fields.
  return limits.Decimals == 0 ? QString::number(limit) : LifeCycleValueText(limit, false);
}

TLifeCycleInputsGroup::TLifeCycleInputsGroup(QWidget* page, QVBoxLayout* column) : QObject(page) {
  QVBoxLayout* group = AddGroup(column, u"pnlStp2_LifeCycl"_s, u"Life-cycle economics"_s);
  m_edtPeriod = MakeInput(page, u"edtStp2_LifeCyclPerd"_s);
  m_edtDiscount = MakeInput(page, u"edtStp2_LifeCyclDiscRate"_s);
  m_edtEscalation = MakeInput(page, u"edtStp2_LifeCyclEnrgEscl"_s);
  m_edtThreshold = MakeInput(page, u"edtStp2_LifeCyclVerdThrs"_s);
  AddInputRow(group, u"pnlStp2_LifeCyclPerd"_s, u"Analysis period:"_s, m_edtPeriod, u"years"_s);
  AddInputRow(group, u"pnlStp2_LifeCyclDiscRate"_s, u"Discount rate:"_s, m_edtDiscount, u"% per year"_s);
  AddInputRow(group, u"pnlStp2_LifeCyclEnrgEscl"_s, u"Energy price escalation:"_s, m_edtEscalation,
              u"% per year"_s);
  AddInputRow(group, u"pnlStp2_LifeCyclVerdThrs"_s, u"Verdict threshold:"_s, m_edtThreshold, u"years"_s);
  QLabel* note = MakeLabel(page,
                           u"Net present value, rate of return and life-cycle cost over the analysis "
                           u"period. A motor whose payback lies below the threshold is replaced now or "
                           u"at failure; otherwise it is rewound at failure."_s);
  note->setWordWrap(true);
  group->addWidget(note);
  for (QLineEdit* field : {m_edtPeriod, m_edtDiscount, m_edtEscalation, m_edtThreshold}) {
    const TFieldLimits limits = Limits(field);
    field->setToolTip(
        RangeTipText(field, LimitText(limits.Minimum, limits), LimitText(limits.Maximum, limits)));
    connect(field, &QLineEdit::editingFinished, this, [this, field] { FieldLeft(field); });
  }
  Load();
}

// Any field that is not the period, discount or escalation field gets the threshold's limits. Only
// the period has zero decimals.
TLifeCycleInputsGroup::TFieldLimits TLifeCycleInputsGroup::Limits(const QLineEdit* field) const {
  using L = TLifeCycleInputs;
  if (field == m_edtPeriod) return {L::MinimumPeriodYears, L::MaximumPeriodYears, 0};
  if (field == m_edtDiscount)
    return {L::MinimumDiscountPercent, L::MaximumDiscountPercent, LifeCycleDecimals};
  if (field == m_edtEscalation)
    return {L::MinimumEscalationPercent, L::MaximumEscalationPercent, LifeCycleDecimals};
  return {L::MinimumThresholdYears, L::MaximumThresholdYears, LifeCycleDecimals};
}

void TLifeCycleInputsGroup::Load() {
  const TLifeCycleInputs& inputs = ProjectLifeCycleInputs();
  // The period is an int and prints without decimals; the other three use the shared value format.
  m_edtPeriod->setText(QString::number(inputs.periodYears));
  m_edtDiscount->setText(LifeCycleValueText(inputs.discountPercent, false));
  m_edtEscalation->setText(LifeCycleValueText(inputs.escalationPercent, false));
  m_edtThreshold->setText(LifeCycleValueText(inputs.thresholdYears, false));
}

void TLifeCycleInputsGroup::FieldLeft(QLineEdit* field) {
  // Works on a copy, so the result can be compared with the project's values before they are
  // replaced.
  TLifeCycleInputs inputs = ProjectLifeCycleInputs();
  const auto check = [this, field](double current) {
    const TFieldLimits limits = Limits(field);
    double value = DisplayTextToNumber(field->text(), current);
    // For example, if 99 is typed with a maximum of 30, the value is kept as 30, a beep sounds and
    // the correction words are emitted. kept < value tells the message that the typed value was
    // above the range.
    const double kept = std::clamp(value, limits.Minimum, limits.Maximum);
    if (kept != value) {
      Dialogs().Beep();
      emit rangeCorrected(RangeCorrectionText(field, field->text(), LimitText(kept, limits), kept < value));
    }
    // Rounds to the field's decimals. With Decimals 2 the scale is 100, so 7.456 becomes 7.46;
    // with 0 decimals the scale is 1 and the value is rounded to a whole number.
    const double scale = std::pow(10.0, limits.Decimals);
    value = std::round(kept * scale) / scale;
    return value;
  };
  // The period is rounded to 0 decimals first, so the int cast drops no fraction.
  if (field == m_edtPeriod)
    inputs.periodYears = static_cast<int>(check(inputs.periodYears));
  else if (field == m_edtDiscount)
    inputs.discountPercent = check(inputs.discountPercent);
  else if (field == m_edtEscalation)
    inputs.escalationPercent = check(inputs.escalationPercent);
  else if (field == m_edtThreshold)
    inputs.thresholdYears = check(inputs.thresholdYears);
  // The comparison is made before storing, because storing makes both sides equal.
  const bool changed = inputs != ProjectLifeCycleInputs();
  ProjectLifeCycleInputs() = inputs;
  // Load runs even when nothing changed, so the field shows the clamped, rounded and reformatted
  // value rather than the typed text.
  Load();
  if (!changed) return;
  ProjectSession().SetModified(true);
  // The callback is optional and runs only after a real change.
  if (m_changed) m_changed();
}
