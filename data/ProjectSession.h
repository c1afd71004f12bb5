#pragma once
// The project in memory and what surrounds it, in one object for the whole program: the
// lifecycle (active, file name, modified, selected system, order of the systems), the
// customer record, the settings in force and the program's start-up values.
//
// The modified state has one source: the project's file text compared with the text it
// had when it was last started, opened or saved (the baseline). Edits may mark the
// project modified at once; RefreshModified settles the mark against the baseline. The
// main window's caption and status bar follow the three signals.

#include "data/CustomerInfo.h"
#include "data/ProgramValues.h"
#include "data/SettingsInForce.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>

inline constexpr int MaxSystemCount = 250;

class TProjectSession final : public QObject {
  Q_OBJECT
 public:
  TProjectSession();

  bool IsActive() const { return m_Active; }
  void SetActive(bool active);
  // The project's file; empty while it was never saved.
  const QString& FileName() const { return m_FileName; }
  void SetFileName(const QString& fileName);
  bool IsModified() const { return m_Modified; }
  void SetModified(bool modified);

  // The project in memory is `fileText` now; it is no longer modified.
  void RememberBaseline(const QByteArray& fileText);
  // True when `fileText` differs from the baseline (the file's date line aside).
  bool DiffersFromBaseline(const QByteArray& fileText) const;
  // Modified exactly when a project is active and `fileText` differs from the baseline.
  void RefreshModified(const QByteArray& fileText);

  // Number of systems in the project, 0..250: the project object's own count.
  std::int32_t SystemCount() const;
  void SetSystemCount(std::int32_t count);

  // A freshly started project, as New Project leaves it before the wizard is shown:
  // `projectType` 0 single-system, 1 multi-system; `applicationType` the kind of the
  // single system (-1 for a multi-system project).
  void StartNewProject(int projectType, int applicationType);
  // Forgets a closed project's data: its systems (back to their defaults), their count,
  // the customer record, the selected system and the system order.
  void ForgetProject();
  // Everything but the start-up values back to how the program starts, before the stored
  // settings are loaded: no project, the customer record empty, the default settings.
  void Reset();

  std::int32_t CurrentSystem = -1;      // 1-based; -1 when none
  bool ProjectSettingsInForce = false;  // the settings travelling with a project are the project's
  bool ResumingProject = false;
  bool NewProjectChoice = false;
  std::int32_t NewApplicationType = 0;  // -1 for a multi-system project
  // System numbers in the order of the systems tree; the writer stores systems in this order.
  QList<std::int32_t> SystemOrder;
  // The project's kind is Customer.Project_Type.
  TCustomerInfo Customer;
  TSettingsInForce Settings;
  TProgramValues Program;

 signals:
  void activeChanged(bool active);
  void fileNameChanged(const QString& fileName);
  void modifiedChanged(bool modified);

 private:
  bool m_Active = false;
  bool m_Modified = false;
  QString m_FileName;
  QByteArray m_Baseline;
};

// The one project session of the program.
TProjectSession& ProjectSession();
