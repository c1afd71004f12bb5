#include "ui/editor/LoadEfficiencyGroup.h"

#include "data/SlotTable.h"
#include "data/SystemInputRanges.h"
#include "model/Shared.h"
#include "ui/common/FormParts.h"
#include "ui/editor/FieldFilters.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int PercentLength = 6;

QLineEdit* MakePercentEdit(QWidget* parent, const QString& name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setFixedWidth(RowFieldWidth);
  InstallNumericFilter(edit, PercentLength);
  return edit;
}

// Display format: up to two decimals, no trailing zeros.
QString PercentText(float value) {
  QString text = QString::fromStdString(NumberToText(value, 0, 2, NumberTextLocale));
  const QString decimal = QString::fromStdString(DecimalSeparator());
  if (text.contains(decimal)) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(decimal)) text.chop(decimal.size());
  }
  return text;
}

float ReadPercent(const QLineEdit* edit, float shown, const TInputRange& range) {
  const double value = DisplayTextToNumber(edit->text(), shown);
  return std::clamp(static_cast<float>(value), range.Minimum, range.Maximum);
}

}  // namespace

TLoadEfficiencyGroup::TLoadEfficiencyGroup(QVBoxLayout* stack, QWidget* page) : QObject(page) {
  QGroupBox* group = nullptr;
  QVBoxLayout* box = AddGroup(stack, u"grpStp3_EditSyst_LoadEffc"_s, QString(), &group);
  m_btnHeader = new QToolButton(group);
  m_btnHeader->setObjectName(u"btnStp3_EditSyst_LoadEffc"_s);
  m_btnHeader->setText(u"Load and efficiency"_s);
  m_btnHeader->setCheckable(true);
  m_btnHeader->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  m_btnHeader->setAutoRaise(true);
  box->addWidget(m_btnHeader);
  m_pnlBody = new QWidget(group);
  m_pnlBody->setObjectName(u"pnlStp3_EditSyst_LoadEffc"_s);
  auto* body = new QVBoxLayout(m_pnlBody);
  body->setContentsMargins(0, 0, 0, 0);
  box->addWidget(m_pnlBody);

  m_edtLoad = MakePercentEdit(m_pnlBody, u"edtStp3_EditSyst_MotrLoad"_s);
  m_edtLoad->setToolTip(u"Shaft power at 100 % flow, in percent of the rated power (1 to 150)"_s);
  AddInputRow(body, u"pnlStp3_EditSyst_MotrLoad"_s, u"Load at 100 % Flow:"_s, m_edtLoad, u"%"_s);
  AddMotorRows(body, m_Old, u"Old Motor Basis:"_s, u"MotrEffc"_s);
  AddMotorRows(body, m_New, u"New Motor Basis:"_s, u"DrivMotrEffc"_s);
  m_edtLossShare = MakePercentEdit(m_pnlBody, u"edtStp3_EditSyst_LossShar"_s);
  m_edtLossShare->setToolTip(u"Constant share of the full-load losses in the part-load model (0 to 100)"_s);
  AddInputRow(body, u"pnlStp3_EditSyst_LossShar"_s, u"Constant Loss Share:"_s, m_edtLossShare, u"%"_s);

  connect(m_btnHeader, &QToolButton::toggled, this, [this](bool open) {
    m_pnlBody->setVisible(open);
    m_btnHeader->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
  });
  SetValue({});
}

void TLoadEfficiencyGroup::AddMotorRows(QVBoxLayout* body, TMotorControls& motor, const QString& caption,
                                        const QString& prefix) {
  motor.Basis = new QComboBox(m_pnlBody);
  motor.Basis->setObjectName(u"cboStp3_EditSyst_"_s + prefix + u"Base"_s);
  motor.Basis->addItems({u"Nameplate"_s, u"Part-load model"_s, u"Measured points"_s});
  AddInputRow(body, u"pnlStp3_EditSyst_"_s + prefix + u"Base"_s, caption, motor.Basis);
  motor.Basis->setFixedWidth(RowFieldWidth + 50);  // room for "Part-load model"
  motor.PointsPanel = new QWidget(m_pnlBody);
  motor.PointsPanel->setObjectName(u"pnlStp3_EditSyst_"_s + prefix + u"Pnts"_s);
  auto* line = new QHBoxLayout(motor.PointsPanel);
  line->setContentsMargins(RowCaptionWidth + 6, 0, 0, 0);
  static constexpr int Loads[] = {25, 50, 75, 100};
  for (std::size_t index = 0; index < motor.Points.size(); ++index) {
    const QString load = QString::number(Loads[index]);
    line->addWidget(new QLabel(load + u" %:"_s, motor.PointsPanel));
    QLineEdit* edit = MakePercentEdit(motor.PointsPanel, u"edtStp3_EditSyst_"_s + prefix + u"Pnt"_s + load);
    edit->setFixedWidth(RowFieldWidth / 2 + 10);
    edit->setToolTip(u"Efficiency at "_s + load + u" % load, in percent"_s);
    motor.Points[index] = edit;
    line->addWidget(edit);
  }
  line->addStretch(1);
  body->addWidget(motor.PointsPanel);
  connect(motor.Basis, &QComboBox::currentIndexChanged, this, [this] { ShowPointRows(); });
}

void TLoadEfficiencyGroup::ShowPointRows() {
  for (TMotorControls* motor : {&m_Old, &m_New})
    motor->PointsPanel->setVisible(motor->Basis->currentIndex() == ebMeasuredPoints);
}

void TLoadEfficiencyGroup::SetValue(const TLoadAndEfficiency& Value) {
  m_Shown = Value;
  m_edtLoad->setText(PercentText(Value.LoadPercent));
  m_edtLossShare->setText(PercentText(Value.ConstantLossShare));
  const auto fill = [](TMotorControls& motor, TEfficiencyBasis basis, const TEfficiencyPoints& points) {
    motor.Basis->setCurrentIndex(basis);
    for (std::size_t index = 0; index < points.size(); ++index)
      motor.Points[index]->setText(points[index] != 0 ? PercentText(points[index]) : QString());
  };
  fill(m_Old, Value.OldBasis, Value.OldPoints);
  fill(m_New, Value.NewBasis, Value.NewPoints);
  ShowPointRows();
  const bool open = !Value.IsDefault();
  m_btnHeader->setChecked(open);
  m_pnlBody->setVisible(open);
  m_btnHeader->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
}

TLoadAndEfficiency TLoadEfficiencyGroup::Value() const {
  TLoadAndEfficiency value;
  value.LoadPercent = ReadPercent(m_edtLoad, m_Shown.LoadPercent, LoadPercentRange);
  value.ConstantLossShare = ReadPercent(m_edtLossShare, m_Shown.ConstantLossShare, ConstantLossShareRange);
  const auto read = [](const TMotorControls& motor, const TEfficiencyPoints& shown, TEfficiencyBasis& basis,
                       TEfficiencyPoints& points) {
    basis = static_cast<TEfficiencyBasis>(std::clamp(motor.Basis->currentIndex(), 0, 2));
    for (std::size_t index = 0; index < points.size(); ++index)
      points[index] = motor.Points[index]->text().trimmed().isEmpty()
                          ? 0.0f
                          : ReadPercent(motor.Points[index], shown[index], EfficiencyPointRange);
  };
  read(m_Old, m_Shown.OldPoints, value.OldBasis, value.OldPoints);
  read(m_New, m_Shown.NewPoints, value.NewBasis, value.NewPoints);
  return value;
}
