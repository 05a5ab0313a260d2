#pragma once

#include <string>

// The folder part of a path: "/opt/chit/chitboard" -> "/opt/chit",
// "/chitboard" -> "/", "chitboard" -> "" (no folder named).
std::string FolderOf(const std::string& path);

// The folder that holds the running program: the executable's own path where
// the system tells it, else the folder named in argv0; "" when neither does.
std::string ProgramFolder(const char* argv0);

// Makes the program's folder the current directory, so that the game folder
// and every other relative path resolve next to the executable wherever the
// program was started from. False when the folder is unknown or cannot be
// entered; the current directory then stays as it was.
bool MakeProgramFolderCurrent(const char* argv0);
