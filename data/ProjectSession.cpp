/*
 * Holds the one project session and derives its modified mark from file text. RememberBaseline
 * stores a text with its date line removed, and DiffersFromBaseline and RefreshModified compare
 * later texts against it. The system count is delegated to the ProjectAnalysis model and reads 0
 * while no model exists.
 */
#include "data/ProjectSession.h"

#include "data/ProjectLifeCycleInputs.h"
#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"

namespace {

// The file text without its date line, which changes with the day of saving.
QByteArray WithoutDate(const QByteArray& fileText) {
  // Only a date line preceded by CRLF is found, and the cut runs up to the next CRLF, which is
  // kept: "A\r\nDATE x\r\nB" becomes "A\r\nB", and a date line at the end cuts the text there.
  const qsizetype date = fileText.indexOf("\r\nDATE ");
  if (date < 0) return fileText;
  const qsizetype end = fileText.indexOf("\r\n", date + 2);
  return end < 0 ? fileText.left(date) : fileText.left(date) + fileText.mid(end);
}

}  // namespace

TProjectSession::TProjectSession() {
  setObjectName(QStringLiteral("ProjectSession"));
}

void TProjectSession::SetActive(bool active) {
  // Each setter emits its signal only on a real change.
  if (m_Active == active) return;
  m_Active = active;
  emit activeChanged(active);
}

void TProjectSession::SetFileName(const QString& fileName) {
  if (m_FileName == fileName) return;
  m_FileName = fileName;
  emit fileNameChanged(fileName);
}

void TProjectSession::SetModified(bool modified) {
  if (m_Modified == modified) return;
  m_Modified = modified;
  emit modifiedChanged(modified);
}

void TProjectSession::RememberBaseline(const QByteArray& fileText) {
  m_Baseline = WithoutDate(fileText);
  SetModified(false);
}

bool TProjectSession::DiffersFromBaseline(const QByteArray& fileText) const {
  return WithoutDate(fileText) != m_Baseline;
}

void TProjectSession::RefreshModified(const QByteArray& fileText) {
  // An inactive session is never modified, whatever the text.
  SetModified(m_Active && DiffersFromBaseline(fileText));
}

std::int32_t TProjectSession::SystemCount() const {
  return ProjectAnalysis() ? ProjectAnalysis()->SystemCount() : 0;
}

void TProjectSession::SetSystemCount(std::int32_t count) {
  if (ProjectAnalysis()) ProjectAnalysis()->SetSystemCount(count);
}

void TProjectSession::StartNewProject(int projectType, int applicationType) {
  Customer.Project_Type = projectType;
  NewApplicationType = applicationType;
  NewProjectChoice = true;
  ProjectSettingsInForce = true;
  SetModified(false);
  // Without a model the count is left as it is.
  SetSystemCount(0);
  SetActive(true);
  ResumingProject = false;
}

void TProjectSession::ForgetProject() {
  // Unlike Reset, this leaves the active flag, file name, baseline and settings untouched.
  if (TProjectAnalysis* project = ProjectAnalysis()) {
    for (int i = 1; i <= project->SystemCount(); ++i) ResetSystemToDefaults(project->SystemAnalysis(i));
    project->SetSystemCount(0);
  }
  Customer.Clear();
  CurrentSystem = -1;
  SystemOrder.clear();
  ResetProjectLifeCycleInputs();
}

void TProjectSession::Reset() {
  SetActive(false);
  SetModified(false);
  SetFileName(QString());
  // Reset leaves the model's systems as they are; ForgetProject is what clears those.
  m_Baseline.clear();
  CurrentSystem = -1;
  ProjectSettingsInForce = false;
  ResumingProject = false;
  NewProjectChoice = false;
  NewApplicationType = 0;
  SystemOrder.clear();
  Customer.Clear();
  Settings = TSettingsInForce();
  ResetProjectLifeCycleInputs();
}

TProjectSession& ProjectSession() {
  static TProjectSession session;
  return session;
}
