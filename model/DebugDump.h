// The developer dumps: every input and result of one system, then the project's settings and
// totals, appended to one log file. The result routine calls WriteSystemDebugDump and then
// WriteProjectDebugDump when its debug-dump flag is set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Dumps system SystemIndex (1..250) of the one project; nothing without a project or for an
// index outside 1..250.
void WriteSystemDebugDump(std::int32_t SystemIndex);
// Dumps the one project's settings and totals; nothing without a project.
void WriteProjectDebugDump();

// The dump file: "VornEnergy_" + the program's file name with every ".exe" removed (in any
// case) + ".log", in "D:\Projects" on Windows and in TemporaryFolder() elsewhere.
std::string DebugDumpFileName();
// The same name for a given program file (a path is reduced to its file name) and folder.
std::string DebugDumpFileName(std::string_view ProgramFile, std::string_view Folder);

// The program file the dump is named after. Initially the running program's file (where the
// platform tells it), else "wattlore". The application may hand over its own path.
std::string DebugDumpProgramFile();
void SetDebugDumpProgramFile(const std::string& ProgramFile);
