#include "report/energy/EnergyReportTemplate.h"

#include "report/engine/ReportTemplateReader.h"

#include <memory>

using namespace Qt::StringLiterals;

static void InitEnergyReportResources() {
  Q_INIT_RESOURCE(EnergyReport);
}

namespace {

struct TLoadedTemplate {
  TReportTemplate Template;
  QString Error;
};

TLoadedTemplate LoadTemplate(const QString& FileName) {
  TLoadedTemplate Loaded;
  QString Reason;
  // The reader refuses a template without pages too.
  if (!ReadReportTemplate(FileName, Loaded.Template, Reason)) {
    Loaded.Template = {};
    if (Reason.endsWith(u'.')) Reason.chop(1);
    Loaded.Error =
        u"The report template could not be read (%1); no report can be made."_s.arg(Reason.simplified());
  }
  return Loaded;
}

const TLoadedTemplate& ResourceTemplate() {
  static const TLoadedTemplate Loaded = [] {
    InitEnergyReportResources();
    return LoadTemplate(u":/energyreport/EnergyReport.xml"_s);
  }();
  return Loaded;
}

std::unique_ptr<TLoadedTemplate>& Override() {
  static std::unique_ptr<TLoadedTemplate> Loaded;
  return Loaded;
}

const TLoadedTemplate& Current() {
  return Override() ? *Override() : ResourceTemplate();
}

}  // namespace

const TReportTemplate& EnergyReportTemplate() {
  return Current().Template;
}

QString EnergyReportTemplateError() {
  return Current().Error;
}

TEnergyReportTemplateOverride::TEnergyReportTemplateOverride(const QString& FileName) {
  Override() = std::make_unique<TLoadedTemplate>(LoadTemplate(FileName));
}

TEnergyReportTemplateOverride::~TEnergyReportTemplateOverride() {
  Override().reset();
}
