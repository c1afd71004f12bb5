#pragma once
// The report's field values (EnergyReportGetValue, step 3): every name the template may ask
// for, compared without regard to case, answered with a text of the result presentation
// (TResultTexts: results, captions, echoed inputs of the loaded system) or with a text composed
// from such texts and the loaded system. A field name that matches nothing gives the empty text;
// a table entry that reads a text the presentation does not have is a programming error.

#include <QString>
#include <QStringList>

#include <cstdint>

class TEnergyReportWizard;

class TEnergyReportValues {
 public:
  explicit TEnergyReportValues(TEnergyReportWizard& Wizard) : m_wizard(Wizard) {}

  // The system whose values are shown (the one the wizard loaded last), 1-based.
  void SetSystem(std::int32_t SystemIndex) { m_intSystem = SystemIndex; }
  std::int32_t System() const { return m_intSystem; }

  // The value of a field; `Name` may carry the dataset prefix (ArrayDS."Name").
  QString Value(const QString& Name) const;

  // A text of the result presentation by its name (the objectName of the wizard widget that
  // shows it).
  QString Text(const QString& Name) const;

  // The yearly hours of the loaded system: hours per year, or per day x days x weeks, with
  // 8736 (24 x 7 x 52) counted as 8760.
  double YearlyHours() const;

 private:
  TEnergyReportWizard& m_wizard;
  std::int32_t m_intSystem = 0;
};

// "ArrayDS.\"Field_MotrPowr\"" -> "Field_MotrPowr"; other names unchanged.
QString ReportFieldName(const QString& Name);
// Every name of the result texts that the report's fields read.
QStringList EnergyReportFieldSources();
