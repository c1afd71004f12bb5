/*
 * Names the developer dump file and passes dump requests on to the single project analysis. The
 * program file behind the name lives in one process-wide setting: it is read from /proc/self/exe
 * the first time it is asked for, falling back to "wattlore", and SetDebugDumpProgramFile
 * overwrites it. The file name is built from that program file by dropping the path, removing each
 * ".exe", and joining the rest to a folder.
 */
#include "model/DebugDump.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"

namespace {

// The error_code overload reports failure through Error instead of throwing. A failed read, for
// example on a system without /proc, or an empty file name gives "wattlore".
std::string RunningProgramFile() {
  std::error_code Error;
  const std::filesystem::path Program = std::filesystem::read_symlink("/proc/self/exe", Error);
  if (Error || Program.filename().empty()) return "wattlore";
  return Program.filename().string();
}

// The function-local static is initialised on the first call. A call to the setter therefore reads
// /proc/self/exe once before it overwrites the value.
std::string& ProgramFileSetting() {
  static std::string ProgramFile = RunningProgramFile();
  return ProgramFile;
}

// The file name part after the last "/" or "\".
std::string_view FileNamePart(std::string_view Path) {
  const std::size_t Delimiter = Path.find_last_of("/\\");
  return Delimiter == std::string_view::npos ? Path : Path.substr(Delimiter + 1);
}

// Every ".exe" in any case removed, scanning once from the left.
std::string WithoutExeExtensions(std::string_view Name) {
  constexpr std::string_view Extension = ".exe";
  // The size check comes first, so a match near the end never reads past Name; Position is always
  // below Name.size(), so the subtraction cannot wrap.
  const auto IsExtensionAt = [&](std::size_t Position) {
    if (Name.size() - Position < Extension.size()) return false;
    for (std::size_t Offset = 0; Offset < Extension.size(); ++Offset)
      if (std::tolower(static_cast<unsigned char>(Name[Position + Offset])) != Extension[Offset])
        return false;
    return true;
  };
  std::string Result;
  // A match is skipped and scanning resumes after it; the result is not scanned again. Example:
  // "x.exexe" gives "x", skips ".exe" at position 1, then appends "x" and "e", giving "xxe".
  for (std::size_t Position = 0; Position < Name.size();) {
    if (IsExtensionAt(Position)) {
      Position += Extension.size();
    } else {
      Result += Name[Position++];
    }
  }
  return Result;
}

}  // namespace

std::string DebugDumpProgramFile() {
  return ProgramFileSetting();
}
void SetDebugDumpProgramFile(const std::string& ProgramFile) {
  ProgramFileSetting() = ProgramFile;
}

std::string DebugDumpFileName(std::string_view ProgramFile, std::string_view Folder) {
#ifdef _WIN32
  const char Delimiter = '\\';
#else
  const char Delimiter = '/';
#endif
  std::string FileName(Folder);
  // A delimiter is added only to a non-empty folder that lacks one; an empty folder gives the bare
  // name. Example: "/usr/bin/tool.exe" with "/tmp" gives "/tmp/VornEnergy_tool.log".
  if (!FileName.empty() && FileName.back() != Delimiter) FileName += Delimiter;
  return FileName + "VornEnergy_" + WithoutExeExtensions(FileNamePart(ProgramFile)) + ".log";
}

std::string DebugDumpFileName() {
#ifdef _WIN32
  return DebugDumpFileName(DebugDumpProgramFile(), "D:\\Projects");
#else
  return DebugDumpFileName(DebugDumpProgramFile(), TemporaryFolder());
#endif
}

void WriteSystemDebugDump(std::int32_t SystemIndex) {
  const TProjectAnalysis* Project = ProjectAnalysis();
  // A missing project, or an index for which SystemAnalysis gives null, produces no dump.
  const TSystemAnalysis* System = Project != nullptr ? Project->SystemAnalysis(SystemIndex) : nullptr;
  if (System != nullptr) System->DebugLog();
}

void WriteProjectDebugDump() {
  if (const TProjectAnalysis* Project = ProjectAnalysis(); Project != nullptr) Project->DebugLog();
}
