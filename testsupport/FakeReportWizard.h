// A stand-in for the project wizard as the energy report sees it: every result label of the
// slot table, the caption labels, the slot-bound edits, the buttons and lists the report reads,
// both graph panels and a real result presenter. Loading a system shows its inputs in the edits
// and runs the real result routine.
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
  QWidget* ReportWidgetRoot() override { return m_form.get(); }
  TResultPresenter& ResultPresenter() override { return m_presenter; }
  const TProjectWizardFields& WizardFields() const override { return m_fields; }
  const TProgramSettings& SetupSettings() const override { return ProgramSettings(); }
  void CollectSystemOrder() override;
  TEnergyReportSections ReportSections() const override { return Sections; }
  void ShowOutputFile(const QString& FileName) override { OutputFiles << FileName; }

  // The text of a named widget of the form.
  QString Text(const QString& Name) const;

  TEnergyReportSections Sections;
  QList<std::int32_t> LoadedSystems;
  // The files the person was told an export went to.
  QStringList OutputFiles;

 private:
  void AddLabel(const QString& Name, const QString& Text = QStringLiteral("N/A"));
  void SetEdit(int Slot, const QString& Text);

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
