#include "calc/FieldLoadDialog.h"
#include "model/Shared.h"
#include "tests/calc/LocaleText.h"
#include "tests/support/ScriptedDialogSeam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The calculator typed into key by key: a 10 hp motor of 86.8 % at full load on 460 V, 12.5 A,
// 1750 rpm, 60 Hz, 4 poles.
class FieldLoadDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const TCalcSeparators separators = CalcSeparators();
    SetNumberSeparators(QString(separators.Decimal).toStdString(),
                        QString(separators.Thousand).toStdString());
    m_dialog->show();
    TypeAll({{u"edtRatedPower"_s, u"10"_s},
             {u"edtFullLoadEfficiency"_s, u"86.8"_s},
             {u"edtNameplateVoltage"_s, u"460"_s},
             {u"edtFullLoadCurrent"_s, u"12.5"_s},
             {u"edtFullLoadSpeed"_s, u"1750"_s},
             {u"edtLineFrequency"_s, u"60"_s},
             {u"edtPoles"_s, u"4"_s}});
  }
  void TearDown() override { SetNumberSeparators(".", ","); }

  template <typename T>
  T* Find(const QString& name) const {
    T* child = m_dialog->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }
  // Clicks into the field and types the text, with the locale's decimal separator.
  void Type(const QString& name, const QString& english) {
    QLineEdit* field = Find<QLineEdit>(name);
    field->setFocus();
    QTest::keyClicks(field, LocaleText(english));
  }
  void TypeAll(std::initializer_list<std::pair<QString, QString>> entries) {
    for (const auto& [name, text] : entries) Type(name, text);
  }
  void Clear(const QString& name) {
    QLineEdit* field = Find<QLineEdit>(name);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
  }
  QString Cell(int row, int column) const {
    return Find<QTableWidget>(u"tblMethods"_s)->item(row, column)->text();
  }
  QString Label(const QString& name) const { return Find<QLabel>(name)->text(); }
  QStringList Warnings() const {
    QStringList texts;
    const QListWidget* list = Find<QListWidget>(u"lstWarnings"_s);
    for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    return texts;
  }

  TScriptedDialogSeam m_seam;
  TDialogSeamScope m_scope{m_seam};
  std::unique_ptr<TFieldLoadDialog> m_dialog = std::make_unique<TFieldLoadDialog>();
};

TEST_F(FieldLoadDialogTest, TypedReadingsGiveEveryMethodTheChosenLoadAndTheWarnings) {
  EXPECT_EQ(m_dialog->windowTitle(), u"Motor Load from Field Readings"_s);
  EXPECT_EQ(Label(u"lblChosenLoad"_s), u"Load: no estimate"_s);
  EXPECT_EQ(Cell(0, 2), u"Needs Input power (or volts, amps and power factor)"_s);

  // A clamp meter and a tachometer: 460 / 470 / 450 V, 9.25 A on each line, 1765 rpm. Current:
  // 9.25 / 12.5 = 74 %; slip: 35 / 50 = 70 %; the current is chosen, the supply is 2.2 % unbalanced.
  TypeAll({{u"edtVoltageL1L2"_s, u"460"_s},
           {u"edtVoltageL2L3"_s, u"470"_s},
           {u"edtVoltageL3L1"_s, u"450"_s},
           {u"edtCurrentL1"_s, u"9.25"_s},
           {u"edtCurrentL2"_s, u"9.25"_s},
           {u"edtCurrentL3"_s, u"9.25"_s},
           {u"edtMeasuredSpeed"_s, u"1765"_s}});
  EXPECT_EQ(Cell(0, 0), u"Input power"_s);
  EXPECT_EQ(Cell(0, 1), u"-"_s);
  EXPECT_EQ(Cell(1, 0), u"Line current"_s);
  EXPECT_EQ(Cell(1, 1), LocaleText(u"74.0 %"_s));
  EXPECT_EQ(Cell(1, 2), u"Voltage-corrected"_s);
  EXPECT_EQ(Cell(2, 1), LocaleText(u"70.0 %"_s));
  EXPECT_EQ(Label(u"lblChosenLoad"_s), LocaleText(u"Load: 74.0 % (Line current)"_s));
  EXPECT_EQ(Label(u"lblReason"_s),
            u"Line current: no input power was measured, and the current gives 50 % load or more."_s);
  EXPECT_EQ(Label(u"lblReadings"_s),
            LocaleText(u"Average voltage 460.0 V, unbalance 2.2 %; average current 9.25 A, unbalance 0.0 %; "
                       u"synchronous speed 1,800 rpm"_s));
  // 0.74 x 7.457 = 5.52 kW (7.40 HP); input 6.32 kW; efficiency 87.3 %; power factor 0.86.
  EXPECT_EQ(
      Label(u"lblAtLoad"_s),
      LocaleText(
          u"Shaft power 5.52 kW (7.40 HP), input power 6.32 kW, efficiency 87.3 %, power factor 0.86"_s));
  // 7.40 HP needs 8.71 HP at 85 %: 10 HP, the motor's own size, so no smaller one.
  EXPECT_TRUE(Label(u"lblSmallerMotor"_s).isEmpty());
  EXPECT_EQ(Warnings(),
            QStringList{LocaleText(u"Voltage unbalance of 2.2 % is over 1 %: it raises the motor's "
                                   u"losses and heating (about 9 % more heating)."_s)});

  // The power meter's 2.32 kW puts the motor at 25 %: power is chosen, the others disagree, the
  // motor is oversized and a 3 HP motor would carry 1.86 kW = 2.5 HP at 83.3 %.
  Type(u"edtInputPower"_s, u"2.317856"_s);
  EXPECT_EQ(Cell(0, 1), LocaleText(u"25.0 %"_s));
  EXPECT_EQ(Label(u"lblChosenLoad"_s), LocaleText(u"Load: 25.0 % (Input power)"_s));
  EXPECT_EQ(Label(u"lblSmallerMotor"_s),
            LocaleText(
                u"A smaller standard motor of 3 HP would carry this shaft power at 83.3 % of its rating."_s));
  EXPECT_TRUE(Warnings().contains(LocaleText(
      u"The methods disagree by 49 points of load (Input power against Line current): check the readings."_s)))
      << Warnings().join(u"\n"_s).toStdString();
  EXPECT_TRUE(Warnings().contains(
      u"Load of 25 % is under 50 %: the motor is oversized and runs at low efficiency and power factor."_s));

  // An impossible reading is named and its method stops; clearing it brings the method back.
  Type(u"edtPowerFactor"_s, u"1.2"_s);
  EXPECT_TRUE(
      Warnings().contains(LocaleText(u"Power factor must be above 0 and at most 1 (entered: 1.20)."_s)));
  Clear(u"edtInputPower"_s);
  EXPECT_EQ(Cell(0, 1), u"-"_s);
  EXPECT_EQ(Cell(0, 2), u"A value it needs is impossible (see the warnings)"_s);
  Clear(u"edtPowerFactor"_s);
  EXPECT_FALSE(Warnings().join(u" "_s).contains(u"Power factor must"_s));

  // Readings ahead of a drive: the current and slip methods do not apply.
  Find<QCheckBox>(u"chkSupplySideOfDrive"_s)->setChecked(true);
  EXPECT_EQ(Cell(1, 2), u"Does not apply on the supply side of a drive"_s);
  EXPECT_EQ(Cell(2, 2), u"Does not apply on the supply side of a drive"_s);
  EXPECT_EQ(Label(u"lblChosenLoad"_s), u"Load: no estimate"_s);
  EXPECT_TRUE(m_seam.Messages().isEmpty());
}

TEST_F(FieldLoadDialogTest, KilowattRatingAndKeysThatAreNotNumbers) {
  // The same motor rated in kW, 7.457 kW, on a clamp meter alone. Its 5.52 kW need 6.49 kW at 85 %:
  // 7.5 kW in the IEC series, not smaller than the motor, so no proposal.
  Find<QComboBox>(u"cboPowerUnit"_s)->setCurrentIndex(1);
  Clear(u"edtRatedPower"_s);
  Type(u"edtRatedPower"_s, u"7.457"_s);
  TypeAll({{u"edtCurrentL1"_s, u"9.25"_s}, {u"edtCurrentL2"_s, u"9.25"_s}, {u"edtCurrentL3"_s, u"9.25"_s}});
  EXPECT_EQ(Label(u"lblChosenLoad"_s), LocaleText(u"Load: 74.0 % (Line current)"_s));
  EXPECT_EQ(Cell(1, 2), u"Without voltage correction"_s);
  EXPECT_TRUE(Label(u"lblAtLoad"_s).startsWith(LocaleText(u"Shaft power 5.52 kW, input power"_s)))
      << Label(u"lblAtLoad"_s).toStdString();
  EXPECT_TRUE(Label(u"lblSmallerMotor"_s).isEmpty());
  // Letters and signs are not taken: the field keeps its number.
  Type(u"edtMeasuredSpeed"_s, u"-17a65"_s);
  EXPECT_EQ(Find<QLineEdit>(u"edtMeasuredSpeed"_s)->text(), u"1765"_s);
  EXPECT_EQ(Cell(2, 1), LocaleText(u"70.0 %"_s));
}

}  // namespace
