#pragma once
// Step 5 of the wizard, the final report: the choice of report layout and sections with
// its rules and stored values, the buttons that save the project and edit the report
// layout, and the links of the report ways (preview, print, export, e-mail) with the
// export format. What the buttons and links ask for is left to the wizard.

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QRadioButton;
class TSettingsStore;
struct TEnergyReportSections;

class TReportStep final : public QWidget {
  Q_OBJECT
 public:
  explicit TReportStep(QWidget* parent = nullptr);

  // The report sections chosen.
  TEnergyReportSections Sections() const;
  // The chosen sections from the program's settings and back (inside the caller's update).
  void LoadSections(const TSettingsStore& store);
  void StoreSections(TSettingsStore& store) const;
  // The index of the chosen export format.
  int ExportFormat() const;

 signals:
  void saveRequested();
  void saveAsRequested();
  void editReportRequested();
  void previewRequested();
  void printRequested();
  void exportRequested();
  void emailRequested();

 private:
  void BuildReportLinks(QWidget* links);
  // Sections can be chosen only for the full report.
  void UpdateSectionControls();
  // At least one of "System Data" and "Chart Page(s)" stays chosen.
  void CheckSections(QCheckBox* clicked);

  QRadioButton* m_rdoSummaryPage = nullptr;
  QRadioButton* m_rdoFullReport = nullptr;
  QCheckBox* m_chkSystemData = nullptr;
  QCheckBox* m_chkChartPages = nullptr;
  std::array<QCheckBox*, 7> m_chkShowReportChart{};
  QCheckBox* m_chkLifeCycle = nullptr;
  QCheckBox* m_chkSummaryFirst = nullptr;
  QComboBox* m_cboExportFormat = nullptr;
};
