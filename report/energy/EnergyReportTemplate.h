#pragma once
// The energy report's template, read once from the program's resources. A template that is
// missing or cannot be read leaves the report without pages: every way to the report asks
// EnergyReportTemplateError() first and says why instead of preparing nothing.

#include "report/engine/ReportTemplate.h"

#include <QString>

// The template; empty when it cannot be read.
const TReportTemplate& EnergyReportTemplate();
// Why the template cannot be used, as one line for the person ("" when it was read).
QString EnergyReportTemplateError();

// While it lives, the template is read from `FileName` instead of the resources (for
// tests: a missing or damaged template).
class TEnergyReportTemplateOverride {
 public:
  explicit TEnergyReportTemplateOverride(const QString& FileName);
  ~TEnergyReportTemplateOverride();
  TEnergyReportTemplateOverride(const TEnergyReportTemplateOverride&) = delete;
  TEnergyReportTemplateOverride& operator=(const TEnergyReportTemplateOverride&) = delete;
};
