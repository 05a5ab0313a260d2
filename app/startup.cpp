#include "app/startup.h"

#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "app/game_folder.h"
#include "board/random_angles.h"
#include "layout/screen_layout.h"
#include "platform/text_file.h"

namespace {

constexpr int kMaskedFlag = 1;
constexpr int kMaskedGrabFlags = 9;  // masked, and writable by grabs

class StartupProblems {
 public:
  void Add(const std::string& path, const std::string& problem) {
    lines_.push_back(DisplayName(path) + ": " + problem);
  }
  void AddWindow(const std::string& reason) {
    lines_.push_back("the window cannot be opened: " + reason);
  }
  bool Any() const { return !lines_.empty(); }
  std::string Message() const {
    std::string message = "Chit Board cannot start:";
    for (const std::string& line : lines_) message += "\n  " + line;
    // The game folder is looked for next to the program; say where that is.
    std::error_code unknown;
    const std::filesystem::path here = std::filesystem::current_path(unknown);
    if (!unknown) message += "\n(the game folder is read from " + (here / "game").u8string() + ")";
    return message;
  }

 private:
  std::vector<std::string> lines_;
};

// Whatever goes wrong while one file is read (memory running out for a huge
// picture or line among them) is that file's problem, told like the others,
// rather than an exception that would end the program without a word.
template <typename Read>
void ReadingFile(const char* path, StartupProblems& problems, Read read) {
  try {
    read();
  } catch (const std::bad_alloc&) {
    problems.Add(path, "not enough memory to read it");
  } catch (const std::exception& failure) {
    problems.Add(path, std::string("cannot be read (") + failure.what() + ")");
  }
}

Image LoadPicture(Platform& platform, const char* path, StartupProblems& problems) {
  Image image;
  ReadingFile(path, problems, [&] {
    ImageLoad load = platform.LoadMaskedImage(path, kMaskedFlag);
    if (!load.Loaded()) problems.Add(path, load.problem);
    image = std::move(load.image);
  });
  return image;
}

// Text files are read leniently (a short file gives empty lines), but one
// that cannot be opened at all means the folder is incomplete.
std::optional<TextStream> OpenNeededTextFile(const char* path, StartupProblems& problems) {
  std::string problem;
  std::optional<TextStream> stream = OpenTextFile(path, problem);
  if (!stream) problems.Add(path, problem);
  return stream;
}

std::array<std::u16string, 4> ReadNoteLines(const char* path, StartupProblems& problems) {
  std::array<std::u16string, 4> lines;
  ReadingFile(path, problems, [&] {
    if (std::optional<TextStream> notes = OpenNeededTextFile(path, problems)) {
      for (std::u16string& line : lines) line = ReadTextLine(*notes);
      CloseTextFile(*notes);
    }
  });
  return lines;
}

// Four zeros when the file could not be opened, as for an empty file.
std::array<std::int32_t, 4> ReadNeededChitValues(const char* path, StartupProblems& problems) {
  std::array<std::int32_t, 4> values{};
  ReadingFile(path, problems, [&] {
    if (std::optional<TextStream> stream = OpenNeededTextFile(path, problems)) {
      values = ReadChitValues(*stream);
    }
  });
  return values;
}

}  // namespace

void PrepareChitBoard(Platform& platform, BoardState& board) {
  StartupProblems problems;
  if (!platform.OpenWindow(kWindowWidth, kWindowHeight, 0, 60, 0)) {
    problems.AddWindow(platform.Problem());
  }
  platform.SetAutoCentre(0);

  board.backgroundImage = LoadPicture(platform, game_folder::kBackground, problems);
  for (int i = 0; i < kChitCount; ++i) {
    board.chits[i].normalImage = LoadPicture(platform, game_folder::kNormalChits[i], problems);
  }
  // The button picture is held but never drawn, so a missing one is no problem.
  {
    StartupProblems ignored;
    board.buttonImage = LoadPicture(platform, game_folder::kButton, ignored);
  }
  for (int i = 0; i < kChitCount; ++i) {
    board.chits[i].flippedImage = LoadPicture(platform, game_folder::kFlippedChits[i], problems);
  }
  for (int i = 0; i < 4; ++i) {
    board.rollAnimImages[i] = LoadPicture(platform, game_folder::kRollAnimations[i], problems);
  }
  board.diceBackdropImage = LoadPicture(platform, game_folder::kDiceBackdrop, problems);

  board.snapshotImage = platform.CreateGrabImage(kChitArea.w, kChitArea.h, 1, kMaskedGrabFlags);
  for (Chit& chit : board.chits) CentreImageHandle(chit.normalImage);
  for (Chit& chit : board.chits) CentreImageHandle(chit.flippedImage);

  board.noteLines = ReadNoteLines(game_folder::kNotes, problems);

  const std::array<std::int32_t, 4> normal = ReadNeededChitValues(game_folder::kValues, problems);
  for (int i = 0; i < kChitCount; ++i) board.centreDice[i] = normal[i];
  for (int i = 0; i < kChitCount; ++i) board.chits[i].normalValue = normal[i];
  for (int i = 0; i < kChitCount; ++i) board.chits[i].currentValue = normal[i];

  const std::array<std::int32_t, 4> flipped =
      ReadNeededChitValues(game_folder::kFlippedValues, problems);
  for (int i = 0; i < kChitCount; ++i) board.chits[i].flippedValue = flipped[i];

  if (problems.Any()) {
    platform.ShowStartupProblem(problems.Message());
    platform.EndProgram(1);
  }
}

void StartChitBoard(Platform& platform, BoardState& board) {
  platform.Rng().SeedRandom(board.startCounter);
  platform.FlushMouseButtons();
  platform.Frame().ClearFrame();
  const std::array<std::int32_t, 4> angles = PickRandomAngles(platform.Rng());
  for (int i = 0; i < kChitCount; ++i) board.chits[i].targetAngle = angles[i];
  for (int i = 0; i < kChitCount; ++i) board.chits[i].displayAngle = angles[i];
}
