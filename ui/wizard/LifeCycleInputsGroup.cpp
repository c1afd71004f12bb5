#include "ui/wizard/LifeCycleInputsGroup.h"

#include "ui/editor/FieldFilters.h"
#include "ui/wizard/FormParts.h"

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

constexpr int FieldLength = 6;

struct TFieldLimits {
  double Minimum;
  double Maximum;
  int Decimals;
};

QLineEdit* MakeInput(QWidget* page, const QString& name) {
  auto* edit = new QLineEdit(page);
  edit->setObjectName(name);
  InstallNumericFilter(edit, FieldLength);
  edit->setFixedWidth(RowFieldWidth);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

}  // namespace

LifeCycleInputsGroup::LifeCycleInputsGroup(QWidget* page, QVBoxLayout* column) : QObject(page) {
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
  for (QLineEdit* field : {m_edtPeriod, m_edtDiscount, m_edtEscalation, m_edtThreshold})
    connect(field, &QLineEdit::editingFinished, this, [this, field] { FieldLeft(field); });
  Load();
}

void LifeCycleInputsGroup::Load() {
  const LifeCycleInputs& inputs = ProjectLifeCycleInputs();
  m_edtPeriod->setText(QString::number(inputs.periodYears));
  m_edtDiscount->setText(LifeCycleValueText(inputs.discountPercent, false));
  m_edtEscalation->setText(LifeCycleValueText(inputs.escalationPercent, false));
  m_edtThreshold->setText(LifeCycleValueText(inputs.thresholdYears, false));
}

void LifeCycleInputsGroup::FieldLeft(QLineEdit* field) {
  using L = LifeCycleInputs;
  LifeCycleInputs inputs = ProjectLifeCycleInputs();
  const auto check = [field](double current, const TFieldLimits& limits) {
    double value = Display_Text_To_Number(field->text(), current);
    const double kept = std::clamp(value, limits.Minimum, limits.Maximum);
    if (kept != value) Dialogs().Beep();
    const double scale = std::pow(10.0, limits.Decimals);
    value = std::round(kept * scale) / scale;
    return value;
  };
  if (field == m_edtPeriod)
    inputs.periodYears =
        static_cast<int>(check(inputs.periodYears, {L::MinimumPeriodYears, L::MaximumPeriodYears, 0}));
  else if (field == m_edtDiscount)
    inputs.discountPercent = check(inputs.discountPercent,
                                   {L::MinimumDiscountPercent, L::MaximumDiscountPercent, LifeCycleDecimals});
  else if (field == m_edtEscalation)
    inputs.escalationPercent =
        check(inputs.escalationPercent,
              {L::MinimumEscalationPercent, L::MaximumEscalationPercent, LifeCycleDecimals});
  else if (field == m_edtThreshold)
    inputs.thresholdYears =
        check(inputs.thresholdYears, {L::MinimumThresholdYears, L::MaximumThresholdYears, LifeCycleDecimals});
  const bool changed = inputs != ProjectLifeCycleInputs();
  ProjectLifeCycleInputs() = inputs;
  Load();
  if (!changed) return;
  ProjectSession().SetModified(true);
  if (m_changed) m_changed();
}
