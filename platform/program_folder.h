#pragma once

#include <filesystem>
#include <string>

// The folder part of a UTF-8 path: "/opt/chit/chitboard" -> "/opt/chit",
// "/chitboard" -> "/", "chitboard" -> "" (no folder named).
std::string FolderOf(const std::string& path);

// The running program's own file as the system tells it; empty where it
// cannot. One implementation per system (program_folder_posix.cpp,
// program_folder_windows.cpp).
std::filesystem::path ExecutablePath();

// The folder that holds the running program: that of ExecutablePath(), else
// the folder named in argv0; empty when neither names one.
std::filesystem::path ProgramFolder(const char* argv0);

// Makes the program's folder the current directory, so that the game folder
// and every other relative path resolve next to the executable wherever the
// program was started from. False when the folder is unknown or cannot be
// entered; the current directory then stays as it was.
bool MakeProgramFolderCurrent(const char* argv0);
