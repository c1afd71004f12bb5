#pragma once
// The project-kind dialog that New Project shows: a single-system or a multi-system
// project. The choice is read after the dialog closes.

#include <QDialog>

class QComboBox;
class QPushButton;

class TProjectKindDialog final : public QDialog {
  Q_OBJECT
 public:
  explicit TProjectKindDialog(QWidget* parent = nullptr);

  // Reset the choice and select the first application type; call before showing.
  void PrepareShow();

  // Single-system project with the selected application type; false (and the dialog
  // stays open) when no application type is selected.
  bool SetUpSingleSystemProject();
  void SetUpMultiSystemProject();

  // The choice: set only by the two start buttons.
  bool NewProjectChoice() const { return m_blnChoice; }
  int Project_Type() const { return m_intProjectType; }
  // The application type of a single-system project; -1 for a multi-system project.
  int NewApplicationType() const { return m_intApplicationType; }

 signals:
  void helpRequested(const QString& topic);

 private:
  QComboBox* m_cboApplicationType;
  bool m_blnChoice = false;
  int m_intProjectType = -1;
  int m_intApplicationType = -1;
};
