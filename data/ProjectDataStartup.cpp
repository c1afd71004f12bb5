/*
 * Brings the project session, the number separators, the folders and the energy model to their
 * starting state in a fixed order. The model is created only after the temporary folder has been
 * passed on. The slots are bound only once the model exists.
 */
#include "data/ProjectDataStartup.h"

#include "data/PrivateTemporaryFolder.h"
#include "data/ProgramSettings.h"
#include "data/ProjectSession.h"
#include "data/SlotBinding.h"
#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "seam/DialogSeam.h"
#include "seam/ProgramErrors.h"

#include <QCoreApplication>
#include <QLocale>

bool InitializeProjectData() {
  TProjectSession& session = ProjectSession();
  session.Reset();

  const QLocale system = QLocale::system();
  SetupNumberSeparators(system.decimalPoint().toStdString(), system.groupSeparator().toStdString());
  const QString decimal = QString::fromStdString(SystemDecimalSeparator());
  const QString thousand = QString::fromStdString(SystemThousandSeparator());
  // The separators are read back after they were set up, and only their first character is kept.
  // An empty one falls back to '.' or ',', so the list separators are never empty.
  session.Program.ListDecimalSeparator = decimal.isEmpty() ? u'.' : decimal.front();
  session.Program.ListThousandSeparator = thousand.isEmpty() ? u',' : thousand.front();

  session.Program.ProgramFolder =
      QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
  session.Program.TempFolder = PrivateTemporaryFolder();
  SetTemporaryFolder(session.Program.TempFolder.toStdString());

  bool success = false;
  SetupEnergyModel(success);
  // When the model could not be created, the error route and the slot binding are skipped.
  if (!success) return false;

  RouteFileErrorsToDialogs();
  Bind_Slot_Edits(nullptr, &ProgramSettings());
  return true;
}
