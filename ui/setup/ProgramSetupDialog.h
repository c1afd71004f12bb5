#pragma once
// Program Setup: shows and edits the stored settings model (ProgramSettings()) on three
// pages, Preferences, Carbon Footprint and Report Layout. The dialog keeps no rules of
// its own beyond what its controls do: every change goes straight into the model, and
// ShowSettings() brings the model's state back into the controls.

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TCompanyLogoDialog;
class TUpdateController;

class TProgramSetupDialog final : public QDialog {
  Q_OBJECT
 public:
  explicit TProgramSetupDialog(QWidget* parent = nullptr);

  // The model's state into the controls (after Load_Opt, Load_Opt2 or a project read).
  void ShowSettings();
  void SelectPreferencesPage();
  void SelectCarbonFootprintPage();
  void SelectReportLayoutPage();

  // Buttons.
  void OKClick();
  void NextPageClick();
  void GoBackClick();

  // The automatic update behind "Check for updates" and "Use Proxy Server".
  void SetUpdateController(TUpdateController* controller);

  QTabWidget* Pages() const { return m_tpcPages; }
  TCompanyLogoDialog* LogoDialog() const { return m_CLg; }

 protected:
  bool event(QEvent* event) override;
  void done(int result) override;

 private:
  QWidget* CreatePreferencesPage();
  QWidget* CreateCarbonFootprintPage();
  QWidget* CreateReportLayoutPage();
  QLineEdit* CreateFactorField(QWidget* parent, const QString& name, int slot, bool keyFilter);
  void FactorFieldLeft(int slot);
  void UnitsClicked(bool metric);
  void ShowFactorFields();
  void ShowProjectSettingsColour();
  void ShowLogoField();
  void SelectLogoClick();
  void ClearLogoClick();

  QTabWidget* m_tpcPages;
  QLabel* m_lblActiveProjectSettings;
  std::array<QGroupBox*, 4> m_ProjectGroups{};
  QCheckBox* m_chkIntroScreen;
  QCheckBox* m_chkAutoPowerUnit;
  QCheckBox* m_chkPaybackCumulative;
  QCheckBox* m_chkCheckForUpdates;
  QRadioButton* m_rdoKw;
  QRadioButton* m_rdoHp;
  QRadioButton* m_rdoMetric;
  QRadioButton* m_rdoEnglish;
  QButtonGroup* m_grpCurrency;
  QLineEdit* m_edtCustomCurrency;
  QButtonGroup* m_grpCo2Source;
  std::array<QLineEdit*, 4> m_edtFactors{};  // slots 38..41
  QLineEdit* m_edtCfpTitle;
  QLabel* m_lblWeightUnit;
  QPlainTextEdit* m_memCompanyInfo;
  QPlainTextEdit* m_memPreparedBy;
  QLineEdit* m_edtLogoFileName;
  TCompanyLogoDialog* m_CLg;
  TUpdateController* m_Update = nullptr;
};
