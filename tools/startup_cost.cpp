// What start-up costs on a game folder: the real loading of the folder on
// the headless backend, timed, with the process's peak memory. One folder
// per run, since peak memory is the whole process's.
//
//   startup_cost PROGRAM-FOLDER
//
// PROGRAM-FOLDER holds the game folder, as next to the program. Prints one
// line: seconds, peak memory in MiB, and "starts" or the start-up message.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "platform/headless_platform.h"

int main(int argc, char** argv) {
  std::error_code unknown;
  if (argc != 2 || (std::filesystem::current_path(argv[1], unknown), unknown)) {
    std::fprintf(stderr, "usage: %s PROGRAM-FOLDER\n", argv[0]);
    return 2;
  }
  HeadlessPlatform platform;
  BoardState board;
  const auto start = std::chrono::steady_clock::now();
  std::string outcome = "starts";
  try {
    PrepareChitBoard(platform, board);
  } catch (const ProgramEnded& end) {
    outcome = "exit " + std::to_string(end.exitCode);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%.3f s, peak %.1f MiB, %s\n", seconds, usage.ru_maxrss / 1024.0, outcome.c_str());
  for (const std::string& message : platform.StartupProblems()) std::printf("%s\n", message.c_str());
  return 0;
}
