// A value outside its field's range is set to the nearer limit when the field is left; the
// window's status line says so (a machine without a speaker hears no beep), and each field's
// tooltip names its range in the unit in force.
#include "tests/ui/wizard/WizardTestSupport.h"

#include "data/Slot.h"

#include <QHelpEvent>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

class RangeFeedbackTest : public WizardTest {
 protected:
  QString StatusLine() const { return Find<QStatusBar>(u"stbWizard"_s)->currentMessage(); }
  // The tooltip as it is about to be shown.
  QString ToolTip(const QString& name) const {
    QWidget* field = Find(name);
    QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), field->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(field, &event);
    return field->toolTip();
  }
  // Types into a field and leaves it, as a person does.
  void TypeAndLeave(const QString& name, const QString& text) {
    auto* field = Find<QLineEdit>(name);
    if (auto* slotEdit = qobject_cast<TWizardSlotEdit*>(field)) {
      TypeInto(slotEdit->Tag(), text);
    } else {
      field->setText(text);
      emit field->editingFinished();
    }
  }
};

TEST_F(RangeFeedbackTest, CorrectionsAreSaidInTheStatusLine) {
  NewProject(0);
  const QString power = TWizardSlotEdit::ComponentName(SlotMotorPower);
  const QString rate = TWizardSlotEdit::ComponentName(SlotUtilityRate);
  struct TCase {
    QString Field;
    QString Typed;
    QString Status;  // empty: the value was in range, the status line stays as it was
  };
  const TCase cases[] = {
      {u"edtStp2_LifeCyclPerd"_s, u"99"_s, u"Analysis period: 99 is above 30; set to 30."_s},
      {u"edtStp2_LifeCyclDiscRate"_s, u"-3"_s, u"Discount rate: -3 is below 0.00; set to 0.00."_s},
      {u"edtStp2_LifeCyclVerdThrs"_s, u"5"_s, {}},
      {rate, u"12"_s, u"Cost per kWh: 12 is above 10.000; set to 10.000."_s},
      {power, u"9999"_s, u"Power: 9999 is above 5,000.0; set to 5,000.0."_s},
      {power, u"0"_s, u"Power: 0 is below 0.2; set to 0.2."_s},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Field.toStdString() + " " + c.Typed.toStdString());
    Find<QStatusBar>(u"stbWizard"_s)->clearMessage();
    const int beeps = Seam.Beeps();
    TypeAndLeave(c.Field, c.Typed);
    EXPECT_EQ(StatusLine(), c.Status);
    EXPECT_EQ(Seam.Beeps() - beeps, c.Status.isEmpty() ? 0 : 1);
  }
}

TEST_F(RangeFeedbackTest, TooltipsNameTheRangeInTheUnitInForce) {
  NewProject(0);
  const QString power = TWizardSlotEdit::ComponentName(SlotMotorPower);
  EXPECT_EQ(ToolTip(u"edtStp2_LifeCyclPerd"_s), u"Range: 1 to 30 years"_s);
  EXPECT_EQ(ToolTip(u"edtStp2_LifeCyclEnrgEscl"_s), u"Range: -20.00 to 50.00 % per year"_s);
  EXPECT_EQ(ToolTip(power), u"Range: 0.2 to 5,000.0 HP"_s);
  ProgramSettings().PowerKwChecked = true;
  ProgramSettings().Save_Opt();
  EXPECT_EQ(ToolTip(power), u"Range: 0.2 to 3,728.5 kW"_s);
}

}  // namespace
