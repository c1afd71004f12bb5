#pragma once
// The report's field values (EnergyReportGetValue, step 3): every name the template may ask
// for, compared without regard to case, answered with the current text of a wizard widget
// or with a text composed from such texts and the loaded system. A name that matches
// nothing gives the empty text.

#include <QHash>
#include <QPointer>
#include <QString>

#include <cstdint>

class QWidget;
class TEnergyReportWizard;

class TEnergyReportValues {
 public:
  explicit TEnergyReportValues(TEnergyReportWizard& Wizard) : m_wizard(Wizard) {}

  // Looks the wizard's named widgets up again (once per report run).
  void Rebind();
  // The system whose values are shown (the one the wizard loaded last), 1-based.
  void SetSystem(std::int32_t SystemIndex) { m_intSystem = SystemIndex; }
  std::int32_t System() const { return m_intSystem; }

  // The value of a field; `Name` may carry the dataset prefix (ArrayDS."Name").
  QString Value(const QString& Name) const;

  // Text of a named widget: a label's or edit's text, a list's current text; "" when absent.
  QString WidgetText(const QString& ObjectName) const;
  // Checked state of a named button; false when absent.
  bool Checked(const QString& ObjectName) const;

  // The yearly hours of the loaded system: hours per year, or per day x days x weeks, with
  // 8736 (24 x 7 x 52) counted as 8760.
  double YearlyHours() const;

 private:
  QWidget* Widget(const QString& ObjectName) const;

  TEnergyReportWizard& m_wizard;
  QHash<QString, QPointer<QWidget>> m_widgets;  // by objectName
  std::int32_t m_intSystem = 0;
};

// "ArrayDS.\"Field_MotrPowr\"" -> "Field_MotrPowr"; other names unchanged.
QString ReportFieldName(const QString& Name);
