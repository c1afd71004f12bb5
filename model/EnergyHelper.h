// Helpers between the model and the rest of the program: HP/kW by the project's compatibility
// mode, the start-up separators, the temporary folder, the file-error message and the defaults
// of a new system.
#pragma once

#include <functional>
#include <string>

#include "model/EnergyTypes.h"

class TEnergySystem;

// HP <-> kW with the factor of the one project's CompatibilityMode (0.7457 under bcmCorvane,
// 0.746 under bcmVeltrak; bcmCorvane when no project exists).
double HorsepowerToKilowatts(double Value);
double KilowattsToHorsepower(double Value);

// The two project-wide settings as every conversion sees them: those of the one project object
// (ProjectAnalysis()), or the defaults bcmCorvane and false when there is none.
TCompatibilityMode ProjectCompatibilityMode();
bool ProjectPowerKwSelected();

// Takes the system locale's decimal and thousands separators (the caller asks the platform) as
// the system copies and as the separators in force. When both are the same character, both
// pairs become "." and ",".
void SetupNumberSeparators(const std::string& SystemDecimal, const std::string& SystemThousand);
// The system-locale pair kept with the project session's start-up values.
const std::string& SystemDecimalSeparator();
const std::string& SystemThousandSeparator();

// The user's temporary folder without a trailing path delimiter: the folder given to
// SetTemporaryFolder (the application hands over a private per-user folder at start-up),
// otherwise the system's temporary folder.
std::string TemporaryFolder();
void SetTemporaryFolder(const std::string& Folder);

// When Failed: shows the warning "File Error." (one OK button) through the installed handler and
// returns true; otherwise returns false and shows nothing.
bool ShowFileError(bool Failed);
inline constexpr const char* FileErrorText = "File Error.";
using TFileErrorHandler = std::function<void(const std::string& Text)>;
// The user interface installs the handler that shows the message; returns the previous one.
TFileErrorHandler SetFileErrorHandler(TFileErrorHandler Handler);

// Gives a system the defaults of a new system; nothing when System is absent.
void ResetSystemToDefaults(TEnergySystem* System);
