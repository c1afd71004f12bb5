#pragma once
// The project-wide values that several parts of the program share: the lifecycle flags
// of the main window, the currency, units, CO2 and curve settings that Program Setup
// puts into force, and the start-up values (separators, folders). One instance each for
// the whole program. The project object and the two scratch system records live in the
// model (ProjectAnalysis(), EditSystem(), ReadSystem() of VornEnergyGlobals.h).

#include <QChar>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>

// The project's kind is CustomerInfo_Rec.Project_Type (CustomerInfo.h).
inline constexpr int MaxSystemCount = 250;

// Main window lifecycle.
extern bool ProjectActive;
extern bool ProjectModified;
extern QString ProjectFileName;
extern std::int32_t CurrentSystem;   // 1-based; -1 when none
extern bool ProjectSettingsInForce;  // the settings travelling with a project are the project's
extern bool ResumingProject;
extern bool NewProjectChoice;
extern std::int32_t NewApplicationType;  // -1 for a multi-system project
extern QString StartupFileName;
extern std::array<QString, 4> FileHistory;  // entry 1 (the newest) at index 0

// Number of systems in the project, 0..250: the project object's own count.
std::int32_t SystemCount();
void SetSystemCount(std::int32_t value);

// System numbers in the order of the systems tree; the writer stores systems in this order.
extern QList<std::int32_t> SystemOrder;

// Settings put into force by Program Setup (stored settings and project files).
extern std::int32_t CurrencyMode;  // 0 euro, 1 dollar, 2 pound sterling, 3 user-defined
extern QString CurrencySymbol;
extern QString CurrencyMinorUnit;
extern QString CustomCurrency;  // typed at most 3 characters
extern bool MetricUnits;
extern QString CfpTitle;      // typed at most 12 characters
extern QString Custom1Title;  // typed at most 25 characters
extern QString Custom2Title;
extern bool Custom1Selected;
extern bool Custom2Selected;
extern bool DamperSelected;
extern bool InletVaneSelected;
extern bool ValveSelected;
extern bool WelcomeMessage;
extern bool IntroScreenShown;
extern bool AutoPowerUnit;
extern QString LogoFileName;

// Start-up values.
extern QChar ListDecimalSeparator;
extern QChar ListThousandSeparator;
extern QString ProgramFolder;
extern QString TempFolder;

// Start-up of the project data: the separators of the system locale, the folders, the
// energy model (project object, scratch systems, initial settings), the slots with
// their defaults (bound to Program Setup's settings, not yet to the wizard) and the
// "File Error." route to the dialog seam. Returns false when the model could not
// be created. Safe to call again (tests): everything starts afresh.
bool InitializeProjectData();
// The globals' values before the first load of the stored settings.
void ResetProjectGlobals();
