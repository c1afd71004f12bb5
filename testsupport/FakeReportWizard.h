// A stand-in for the project wizard as the energy report sees it: a real result presenter with
// both graph panels and no other widget. Loading a system runs the real result routine, which
// writes every text the report prints.
#pragma once

#include "data/ProgramSettings.h"
#include "data/ProjectWizardFields.h"
#include "report/energy/EnergyReportWizard.h"
#include "report/results/ResultPresenter.h"

#include <QString>
#include <QWidget>

#include <memory>

class TFakeReportWizard final : public TEnergyReportWizard {
 public:
  TFakeReportWizard();
  ~TFakeReportWizard() override;

  bool LoadReportSystem(std::int32_t SystemIndex) override;
  TResultPresenter& ResultPresenter() override { return m_presenter; }
  const TProjectWizardFields& WizardFields() const override { return m_fields; }
  const TProgramSettings& SetupSettings() const override { return ProgramSettings(); }
  void CollectSystemOrder() override;
  TEnergyReportSections ReportSections() const override { return Sections; }
  void ShowOutputFile(const QString& FileName) override { OutputFiles << FileName; }

  // A text of the result presentation by name.
  QString Text(const QString& Name) const { return m_presenter.Texts().Text(Name); }

  TEnergyReportSections Sections;
  QList<std::int32_t> LoadedSystems;
  // The files the person was told an export went to.
  QStringList OutputFiles;

 private:
  std::unique_ptr<QWidget> m_form;
  TResultPresenter m_presenter;
  TCustomerInfoWizardFields m_fields;
};

// Starts the project data afresh (model, slots, settings of a private store).
void StartReportTestProject();
// A project of `Count` systems built in code: names of 45 characters, amounts up to seven
// digits, and every system different. The project active, SystemOrder 1..Count.
void DefineTestProject(int Count);
// Opens a project file as the main window does (check, then load). False on failure.
bool OpenTestProject(const QString& FileName);
