#include "calc/EnglishFormulaDialog.h"
#include "calc/MetricFormulaDialog.h"
#include "tests/calc/LocaleText.h"
#include "tests/support/ScriptedDialogSeam.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class FormulaDialogTest : public ::testing::Test {
 protected:
  template <typename T>
  T* Find(const QString& name) const {
    T* child = m_dialog->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }
  QLineEdit* Field(const QString& name) const { return Find<QLineEdit>(name); }
  QString Result(const QString& name) const { return Find<QLabel>(name)->text(); }

  // Types `text` into the field (replacing what it holds) and moves on to another control.
  void Enter(const QString& name, const QString& text) {
    Field(name)->setText(text);
    Leave(name);
  }
  void Leave(const QString& name) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Field(name), &out);
  }
  void Type(const QString& name, QChar key) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
    QApplication::sendEvent(Field(name), &press);
  }

  TScriptedDialogSeam m_seam;
  TDialogSeamScope m_scope{m_seam};
  TFormulaMemory m_memory = EnglishFormulaDefaults();
  std::unique_ptr<TFormulaDialog> m_dialog = std::make_unique<TEnglishFormulaDialog>(m_memory);
};

}  // namespace

TEST_F(FormulaDialogTest, ShowingRunsEveryCalculatorWithTheDefaults) {
  m_dialog->FormShow();
  EXPECT_EQ(m_dialog->windowTitle(), u"Useful Formulas (English Units)"_s);
  EXPECT_EQ(Field(u"F1"_s)->text(), LocaleText(u"1,000.00"_s));
  EXPECT_EQ(Field(u"POLES"_s)->text(), u"4"_s);
  const std::pair<QString, QString> results[] = {
      {u"FANHP"_s, u"1.59 HP"_s},
      {u"PUMPHP"_s, u"2.66 HP"_s},
      {u"ROTHP"_s, u"3.33 HP"_s},
      {u"LINEARHP"_s, u"3.03 HP"_s},
      {u"TRQ1CALC"_s, u"300.11 ft-lbs"_s},
      {u"TRQCALC2"_s, u"1,000.00 ft-lbs"_s},
      {u"TRQCALC3"_s, u"45.00 ft-lbs"_s},
      {u"SPD"_s, u"1,800.00 RPM"_s},
      {u"SLIP"_s, u"2.78 %"_s},
      {u"O1"_s, u"2.40 Ohm(s)"_s},
      {u"O2"_s, u"10.00 Amp(s)"_s},
      {u"O3"_s, u"24.00 Volt(s)"_s},
      {u"ACC"_s, u"184.58 A"_s},
  };
  for (const auto& [label, text] : results) EXPECT_EQ(Result(label), LocaleText(text)) << label.toStdString();
  EXPECT_FALSE(Field(u"CURR5"_s)->isEnabled());
  EXPECT_TRUE(m_seam.Messages().isEmpty());
}

TEST_F(FormulaDialogTest, LeavingAFieldCorrectsItAndRunsItsCalculator) {
  m_dialog->FormShow();
  Enter(u"FANEFF1"_s, u"95"_s);
  EXPECT_EQ(Field(u"FANEFF1"_s)->text(), LocaleText(u"1.00"_s));
  EXPECT_EQ(Result(u"FANHP"_s), LocaleText(u"1.52 HP"_s));
  EXPECT_EQ(m_seam.Beeps(), 1);

  Enter(u"PF5"_s, LocaleText(u"0.05"_s));
  EXPECT_EQ(Field(u"PF5"_s)->text(), LocaleText(u"0.10"_s));
  EXPECT_EQ(m_seam.Beeps(), 2);

  Enter(u"PUMPEFF1"_s, LocaleText(u".5"_s));  // inside the range: no beep
  EXPECT_EQ(Field(u"PUMPEFF1"_s)->text(), LocaleText(u"0.50"_s));
  EXPECT_EQ(m_seam.Beeps(), 2);

  Enter(u"SPEED2"_s, u"0"_s);
  EXPECT_EQ(Field(u"SPEED2"_s)->text(), LocaleText(u"1.00"_s));
  EXPECT_EQ(Result(u"TRQ1CALC"_s), LocaleText(u"525,200.00 ft-lbs"_s));
  EXPECT_EQ(m_seam.Beeps(), 3);

  Field(u"FREQ"_s)->setText(u"60"_s);
  Enter(u"POLES"_s, u"3"_s);
  EXPECT_EQ(Field(u"POLES"_s)->text(), u"4"_s);
  EXPECT_EQ(Result(u"SPD"_s), LocaleText(u"1,800.00 RPM"_s));

  Enter(u"AMPS"_s, u"0"_s);
  EXPECT_EQ(Result(u"O1"_s), u"Error!"_s);
  EXPECT_EQ(m_seam.Beeps(), 3);
}

TEST_F(FormulaDialogTest, SlipBelowFullLoadSpeedWarnsAndShowsError) {
  m_dialog->FormShow();
  Field(u"SYNCSPEED"_s)->setText(u"1700"_s);
  Enter(u"FULLSPEED"_s, u"1750"_s);
  ASSERT_EQ(m_seam.Messages().size(), 1);
  EXPECT_EQ(m_seam.Messages().at(0).Text,
            u"Synchronous Speed must to be greater or equal to Full Load RPM."_s);
  EXPECT_EQ(m_seam.Messages().at(0).Kind, TMsgKind::Warning);
  EXPECT_EQ(m_seam.Messages().at(0).Buttons, TMsgButtons{mbOK});
  EXPECT_EQ(Result(u"SLIP"_s), u"Error!"_s);

  Enter(u"SYNCSPEED"_s, u"1800"_s);
  EXPECT_EQ(Result(u"SLIP"_s), LocaleText(u"2.78 %"_s));
  EXPECT_EQ(m_seam.Messages().size(), 1);
}

TEST_F(FormulaDialogTest, ErrorsLeaveFanLabelButMarkThreePhase) {
  m_dialog->FormShow();
  Field(u"FANEFF1"_s)->setText(u"0"_s);  // not left, so not corrected
  Find<QPushButton>(u"Calc_FANHP"_s)->click();
  EXPECT_EQ(Result(u"FANHP"_s), LocaleText(u"1.59 HP"_s));

  Enter(u"VOLT5"_s, u"0"_s);
  EXPECT_EQ(Result(u"ACC"_s), u" Error!"_s);
}

TEST_F(FormulaDialogTest, SelectionEnablesTheFieldsItsFormulaNeeds) {
  m_dialog->FormShow();
  auto* selection = Find<QComboBox>(u"SELAC"_s);
  const QStringList names{u"VOLT5"_s, u"CURR5"_s, u"HP5"_s, u"PF5"_s, u"EFF5"_s};
  const std::pair<int, QString> cases[] = {
      {0, u"10111"_s}, {1, u"11110"_s}, {2, u"11101"_s}, {3, u"11011"_s}, {4, u"11011"_s}, {5, u"11000"_s},
  };
  for (const auto& [index, enabled] : cases) {
    selection->setCurrentIndex(index);
    QString state;
    for (const QString& name : names) state += Field(name)->isEnabled() ? u'1' : u'0';
    EXPECT_EQ(state, enabled) << selection->currentText().toStdString();
  }
  selection->setCurrentIndex(4);
  Find<QPushButton>(u"Calc_ACC"_s)->click();
  EXPECT_EQ(Result(u"ACC"_s), LocaleText(u"81.27 kW"_s));
}

TEST_F(FormulaDialogTest, KeyFilterTakesDigitsAndSeparatorsUpToTheFieldLength) {
  QLineEdit* poles = Field(u"POLES"_s);
  poles->setText({});
  for (const QChar key : {u'a', u'-', u'1', u'2', u'3'}) Type(u"POLES"_s, key);
  EXPECT_EQ(poles->text(), u"12"_s);

  QLineEdit* flow = Field(u"F1"_s);
  flow->setText(LocaleText(u"1,000,000.00"_s));  // longer than typing allows, kept whole
  EXPECT_EQ(flow->text(), LocaleText(u"1,000,000.00"_s));
  flow->setText({});
  for (const QChar key :
       QString(u"1" + QString(CalcSeparators().Thousand) + u"2x34" + CalcSeparators().Decimal + u"56"))
    Type(u"F1"_s, key);
  EXPECT_EQ(flow->text(), LocaleText(u"1,234."_s));  // six characters at most
}

TEST_F(FormulaDialogTest, ValuesAndUnitsAreRememberedForTheNextShowing) {
  m_dialog->FormShow();
  Find<QComboBox>(u"PRESSURE1"_s)->setCurrentIndex(2);
  EXPECT_EQ(Result(u"FANHP"_s), LocaleText(u"8.28 HP"_s));
  Enter(u"GPM"_s, u"500"_s);
  auto* pages = Find<QTabWidget>(u"PageControl1"_s);
  Find<QPushButton>(u"NextBtn"_s)->click();
  Find<QPushButton>(u"NextBtn"_s)->click();
  EXPECT_EQ(pages->currentIndex(), 2);
  Find<QPushButton>(u"BackBtn"_s)->click();
  EXPECT_EQ(pages->currentIndex(), 1);
  Find<QPushButton>(u"BackBtn"_s)->click();
  Find<QPushButton>(u"BackBtn"_s)->click();
  EXPECT_EQ(pages->currentIndex(), 0);

  m_dialog = std::make_unique<TEnglishFormulaDialog>(m_memory);
  m_dialog->FormShow();
  EXPECT_EQ(Find<QComboBox>(u"PRESSURE1"_s)->currentIndex(), 2);
  EXPECT_EQ(Field(u"GPM"_s)->text(), LocaleText(u"500.00"_s));
  EXPECT_EQ(Result(u"FANHP"_s), LocaleText(u"8.28 HP"_s));
}

TEST_F(FormulaDialogTest, HelpButtonAsksForFormulasTopic) {
  QStringList topics;
  QObject::connect(m_dialog.get(), &TFormulaDialog::helpRequested, m_dialog.get(),
                   [&topics](const QString& topic) { topics << topic; });
  Find<QPushButton>(u"HelpBtn"_s)->click();
  EXPECT_EQ(topics, QStringList{u"FORMULAS"_s});
}

TEST_F(FormulaDialogTest, MetricDialogShowsMetricResults) {
  m_memory = MetricFormulaDefaults();
  m_dialog = std::make_unique<TMetricFormulaDialog>(m_memory);
  m_dialog->FormShow();
  EXPECT_EQ(m_dialog->windowTitle(), u"Useful Formulas (Metric Units)"_s);
  EXPECT_EQ(Result(u"TRQCALC3"_s), LocaleText(u"45.00 Nm"_s));
  EXPECT_EQ(Result(u"SLIP"_s), LocaleText(u"2.80 %"_s));
  Field(u"TRQ1"_s)->setText(u"100"_s);
  Enter(u"SPEED1"_s, u"1500"_s);
  EXPECT_EQ(Result(u"ROTHP"_s), LocaleText(u"15.71 kW"_s));
  Find<QComboBox>(u"PRESSURE2"_s)->setCurrentIndex(0);
  Field(u"GPM"_s)->setText(u"6"_s);
  Field(u"PUMPPRES"_s)->setText(u"1000"_s);
  Enter(u"PUMPEFF1"_s, LocaleText(u"0.75"_s));
  EXPECT_EQ(Result(u"PUMPHP"_s), LocaleText(u"13.06 kW"_s));
}
