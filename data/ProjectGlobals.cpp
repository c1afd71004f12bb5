/*
 * Holds the program-wide project state as globals: whether a project is open or modified, its file
 * name, the current system, currency, units, curve titles and selections, list separators and
 * folders. ResetProjectGlobals returns all of it to its starting values and clears the customer
 * record. InitializeProjectData resets first, then takes the separators from the system locale,
 * sets the folders, and starts the energy model. Only when that succeeds does it route file errors
 * to dialogs and bind slot edits.
 */
#include "data/ProjectGlobals.h"
#include "data/PrivateTemporaryFolder.h"

#include "data/CustomerInfo.h"
#include "data/ProgramSettings.h"
#include "data/SlotBinding.h"
#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"
#include "seam/DialogSeam.h"

#include <QCoreApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

bool ProjectActive = false;
bool ProjectModified = false;
QString ProjectFileName;
// -1 means no system is selected; a reset returns to it.
std::int32_t CurrentSystem = -1;
bool ProjectSettingsInForce = false;
bool ResumingProject = false;
bool NewProjectChoice = false;
std::int32_t NewApplicationType = 0;
QString StartupFileName;
std::array<QString, 4> FileHistory;

QList<std::int32_t> SystemOrder;

std::int32_t CurrencyMode = 1;
QString CurrencySymbol = u"$"_s;
QString CurrencyMinorUnit = u"Cents"_s;
QString CustomCurrency;
bool MetricUnits = false;
QString CfpTitle = u"<None>"_s;
QString Custom1Title = u"Custom 1"_s;
QString Custom2Title = u"Custom 2"_s;
bool Custom1Selected = false;
bool Custom2Selected = false;
bool DamperSelected = false;
bool InletVaneSelected = false;
bool ValveSelected = false;
bool WelcomeMessage = false;
bool IntroScreenShown = false;
bool AutoPowerUnit = false;
QString LogoFileName;

QChar ListDecimalSeparator = u'.';
QChar ListThousandSeparator = u',';
QString ProgramFolder;
QString TempFolder;

// 0 while no project analysis exists; SetSystemCount then does nothing.
std::int32_t SystemCount() {
  return ProjectAnalysis() ? ProjectAnalysis()->SystemCount() : 0;
}

void SetSystemCount(std::int32_t value) {
  if (ProjectAnalysis()) ProjectAnalysis()->SetSystemCount(value);
}

// Repeats the initial values above, so a reset gives the state of program start; a new global
// needs its value in both places.
void ResetProjectGlobals() {
  ProjectActive = false;
  ProjectModified = false;
  ProjectFileName.clear();
  CurrentSystem = -1;
  ProjectSettingsInForce = false;
  ResumingProject = false;
  NewProjectChoice = false;
  NewApplicationType = 0;
  SystemOrder.clear();
  CurrencyMode = 1;
  CurrencySymbol = u"$"_s;
  CurrencyMinorUnit = u"Cents"_s;
  CustomCurrency.clear();
  MetricUnits = false;
  CfpTitle = u"<None>"_s;
  Custom1Title = u"Custom 1"_s;
  Custom2Title = u"Custom 2"_s;
  Custom1Selected = Custom2Selected = false;
  DamperSelected = InletVaneSelected = ValveSelected = false;
  WelcomeMessage = IntroScreenShown = AutoPowerUnit = false;
  LogoFileName.clear();
  CustomerInfo_Rec.Clear();
}

bool InitializeProjectData() {
  ResetProjectGlobals();

  const QLocale system = QLocale::system();
  SetupNumberSeparators(system.decimalPoint().toStdString(), system.groupSeparator().toStdString());
  const QString decimal = QString::fromStdString(SystemDecimalSeparator());
  const QString thousand = QString::fromStdString(SystemThousandSeparator());
  // An empty separator falls back to '.' or ','; only its first character is kept.
  ListDecimalSeparator = decimal.isEmpty() ? u'.' : decimal.front();
  ListThousandSeparator = thousand.isEmpty() ? u',' : thousand.front();

  // Without an application instance the program folder stays empty.
  ProgramFolder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
  TempFolder = PrivateTemporaryFolder();
  SetTemporaryFolder(TempFolder.toStdString());

  bool success = false;
  SetupEnergyModel(success);
  // On failure, dialog routing and slot binding are skipped.
  if (!success) return false;

  RouteFileErrorsToDialogs();
  Bind_Slot_Edits(nullptr, &ProgramSettings());
  return true;
}
