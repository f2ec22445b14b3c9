#pragma once
// Stand-ins for the shell's module-path and documents-folder services.
#include <string>

namespace platform {

// Full path of the running program ("/proc/self/exe"), or the test override.
std::string ModulePath();
// The program's folder, without a trailing slash.
std::string ModuleFolder();
// The program's file name cut at its first dot ("game.beta.exe" -> "game").
std::string ProgramName();

// The user's documents folder: XDG_DOCUMENTS_DIR from user-dirs.dirs, else
// $HOME/Documents. Empty when there is no home folder.
std::string DocumentsFolder();

// Test aid: pretend the program file is at this path (empty: the real one).
void SetModulePathOverride(const std::string& path);

}  // namespace platform
