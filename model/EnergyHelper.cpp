#include "model/EnergyHelper.h"

#include <filesystem>
#include <system_error>

#include "model/EnergyGlobals.h"
#include "model/EnergySystem.h"
#include "model/ProjectAnalysis.h"
#include "model/Shared.h"
#include "model/UnitConversion.h"

namespace {

std::int32_t ProjectPowerPrecision() {
  return ProjectCompatibilityMode() == bcmVeltrak ? 3 : 4;
}

struct TSystemSeparators {
  std::string Decimal = ".";
  std::string Thousand = ",";
};

TSystemSeparators& SystemSeparators() {
  static TSystemSeparators Separators;
  return Separators;
}

TFileErrorHandler& FileErrorHandler() {
  static TFileErrorHandler Handler;
  return Handler;
}

}  // namespace

TCompatibilityMode ProjectCompatibilityMode() {
  const TProjectAnalysis* Project = ProjectAnalysis();
  return Project != nullptr ? Project->CompatibilityMode() : bcmCorvane;
}

bool ProjectPowerKwSelected() {
  const TProjectAnalysis* Project = ProjectAnalysis();
  return Project != nullptr && Project->Power_Kw_Selected();
}

double HorsepowerToKilowatts(double Value) {
  return HorsepowerToKilowatts(Value, ProjectPowerPrecision());
}
double KilowattsToHorsepower(double Value) {
  return KilowattsToHorsepower(Value, ProjectPowerPrecision());
}

void SetupNumberSeparators(const std::string& SystemDecimal, const std::string& SystemThousand) {
  TSystemSeparators& Separators = SystemSeparators();
  if (SystemDecimal == SystemThousand) {
    Separators = TSystemSeparators{};
  } else {
    Separators.Decimal = SystemDecimal;
    Separators.Thousand = SystemThousand;
  }
  SetNumberSeparators(Separators.Decimal, Separators.Thousand);
}

const std::string& SystemDecimalSeparator() {
  return SystemSeparators().Decimal;
}
const std::string& SystemThousandSeparator() {
  return SystemSeparators().Thousand;
}

namespace {
std::string& ChosenTemporaryFolder() {
  static std::string Folder;
  return Folder;
}
}  // namespace

void SetTemporaryFolder(const std::string& Folder) {
  ChosenTemporaryFolder() = Folder;
}

std::string TemporaryFolder() {
  if (!ChosenTemporaryFolder().empty()) return ChosenTemporaryFolder();
  std::error_code Error;
  std::string Folder = std::filesystem::temp_directory_path(Error).string();
  if (Error || Folder.empty()) Folder = "/tmp";
  while (Folder.size() > 1 && Folder.back() == '/') Folder.pop_back();
  return Folder;
}

bool ShowFileError(bool Failed) {
  if (!Failed) return false;
  if (FileErrorHandler()) FileErrorHandler()(FileErrorText);
  return true;
}

TFileErrorHandler SetFileErrorHandler(TFileErrorHandler Handler) {
  TFileErrorHandler Previous = std::move(FileErrorHandler());
  FileErrorHandler() = std::move(Handler);
  return Previous;
}

void ResetSystemToDefaults(TEnergySystem* System) {
  if (System == nullptr) return;
  bool Success = false;
  System->Clear(Success);
  if (!Success) return;
  System->SetAutoSearchDrive(false);
  System->SetBypass_Required(0);
  System->SetFlow_Control(4);
  System->SetFlow_IsAcrossTheLine(System->Flow_Control() == 4);
  System->SetSystems(1);
  System->SetUtility_MotorPowerRebateInterval(1);
  System->SetUtility_MotorPowerRebatePer(0);
  System->SetFlow_Percent(1, 100);
  System->SetFlow_Time(1, 100);
}
