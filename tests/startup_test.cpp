/*
 * Tests the program's start-up against a generated game folder. The tests cover how pictures,
 * values and notes load into the board, the single collected message listing every missing or
 * broken file, and how Escape or a close request ends the run at each stage. BoardRun runs the
 * whole program in the folder for a capped number of frames and returns the exit status, or -1
 * when the script runs out. PrepareChitBoard is called directly where the folder's own path is
 * under test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/startup.h"
#include "test_game.h"

namespace {

TEST(Startup, LoadsTheGameFolderIntoTheBoard) {
  // values.txt gives 1..4 to both the centre dice and the chits' normal values. notes.txt has two
  // lines, so the last two note lines stay empty.
  TestGameFolder folder({}, "1\n2\n3\n4\n", "5\n6\n0\n9\n", "first\nsecond\n");
  BoardRun run(folder);
  // Escape at script frame 0 ends the run with status 0, after the board has been loaded.
  run.platform.HitKey(0, kEscapeKey);
  EXPECT_EQ(run.Run(10), 0);
  const BoardState& board = run.board;
  EXPECT_EQ(board.centreDice, (std::array<std::int32_t, 4>{1, 2, 3, 4}));
  for (int i = 0; i < 4; ++i) {
    const Chit& chit = board.chits[i];
    EXPECT_EQ(chit.normalValue, i + 1);
    EXPECT_EQ(chit.currentValue, i + 1);
    EXPECT_EQ(chit.side, ChitSide::Normal);
    EXPECT_EQ(chit.normalImage.width, 200);
    // Chit handles sit at the centre of the 200-pixel pictures, 100.0. The background, animation
    // frames and snapshot keep their handles at 0.
    EXPECT_DOUBLE_EQ(chit.normalImage.handleX, 100.0);
    EXPECT_DOUBLE_EQ(chit.flippedImage.handleY, 100.0);
  }
  EXPECT_EQ(board.chits[2].flippedValue, 0);
  EXPECT_EQ(board.chits[3].flippedValue, 9);
  EXPECT_EQ(board.noteLines, (std::array<std::u16string, 4>{u"first", u"second", u"", u""}));
  EXPECT_EQ(board.backgroundImage.width, 900);
  EXPECT_DOUBLE_EQ(board.backgroundImage.handleX, 0.0);
  EXPECT_DOUBLE_EQ(board.rollAnimImages[0].handleX, 0.0);
  EXPECT_EQ(board.buttonImage.width, 120);
  // The snapshot is 400 pixels wide and starts fully transparent.
  ASSERT_EQ(board.snapshotImage.width, 400);
  EXPECT_DOUBLE_EQ(board.snapshotImage.handleX, 0.0);
  for (Pixel p : board.snapshotImage.pixels) ASSERT_EQ(PixelAlpha(p), 0);
  EXPECT_TRUE(AllChitsAtRest(board));
}

// For a 201x51 picture the handle is 201 / 2 = 100.5 and 51 / 2 = 25.5, not rounded to a whole
// pixel.
TEST(Startup, OddSizedChitGetsItsHandleOnAHalfPixel) {
  TestGameFolder folder;
  Image odd = MakeBlankImage(201, 51);
  for (Pixel& p : odd.pixels) p = PackPixel(9, 9, 9);
  ASSERT_TRUE(SavePngFile(folder.GameFile("chit2.PNG"), odd));
  BoardRun run(folder);
  run.platform.HitKey(0, kEscapeKey);
  EXPECT_EQ(run.Run(10), 0);
  EXPECT_DOUBLE_EQ(run.board.chits[1].normalImage.handleX, 100.5);
  EXPECT_DOUBLE_EQ(run.board.chits[1].normalImage.handleY, 25.5);
}

class MissingFile : public testing::TestWithParam<std::string> {};

// Every file but the never-drawn button picture is needed: start-up stops
// before the start screen, names the file, and ends with status 1.
TEST_P(MissingFile, StopsBeforeTheStartScreenNamingTheFile) {
  TestGameFolder folder({GetParam()});
  BoardRun run(folder);
  // Runs without the start-up Enter. A missing file gives status 1 and no presented frame.
  EXPECT_EQ(run.Run(10, false), 1);
  EXPECT_EQ(run.platform.PresentedFrames(), 0);
  ASSERT_EQ(run.platform.StartupProblems().size(), 1u);
  const std::string& message = run.platform.StartupProblems()[0];
  EXPECT_NE(message.find("game/" + GetParam() + ": file not found"), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    EveryNeededFile, MissingFile,
    testing::Values("screen.PNG", "chit1.PNG", "chit2.PNG", "chit3.PNG", "chit4.PNG",
                    "flippedchit1.PNG", "flippedchit2.PNG", "flippedchit3.PNG",
                    "flippedchit4.PNG", "anim1.PNG", "anim2.PNG", "anim3.PNG", "anim4.PNG",
                    "blancdice.PNG", "notes.txt", "values.txt", "flippedvalues.txt"),
    [](const testing::TestParamInfo<std::string>& info) {
      // Replaces '.' with '_', since gtest test names allow only letters, digits and underscores.
      std::string name = info.param;
      for (char& c : name) {
        if (c == '.') c = '_';
      }
      return name;
    });

TEST(Startup, ListsEveryProblemAtOnce) {
  // chit3.PNG and values.txt are omitted. flippedvalues.txt is still written, so it must not be
  // named.
  TestGameFolder folder({"chit3.PNG", "values.txt"});
  std::filesystem::remove(folder.GameFile("notes.txt"));
  // Puts a folder where notes.txt should be, to cause the "is a folder" problem.
  std::filesystem::create_directory(folder.GameFile("notes.txt"));
  {
    // Writes plain text in place of anim2.PNG, to cause the "not a valid PNG" problem.
    std::FILE* broken = std::fopen(folder.GameFile("anim2.PNG").c_str(), "wb");
    std::fputs("not a picture", broken);
    std::fclose(broken);
  }
  BoardRun run(folder);
  // The window failure is reported in the same single message as the file problems.
  run.platform.FailWindow("no display");
  EXPECT_EQ(run.Run(10, false), 1);
  ASSERT_EQ(run.platform.StartupProblems().size(), 1u);
  const std::string& message = run.platform.StartupProblems()[0];
  for (const char* expected :
       {"the window cannot be opened: no display", "game/chit3.PNG: file not found",
        "game/anim2.PNG: not a valid PNG picture", "game/notes.txt: is a folder, not a file",
        "game/values.txt: file not found"}) {
    EXPECT_NE(message.find(expected), std::string::npos) << expected << " in:\n" << message;
  }
  EXPECT_EQ(message.find("flippedvalues"), std::string::npos) << message;
}

TEST(Startup, NamesTheProblemsInTheOrderTheFilesAreRead) {
  // Omitted in a scrambled order, the names must still appear as chit1, chit4, flippedchit2, then
  // anim1.
  TestGameFolder folder({"chit4.PNG", "chit1.PNG", "flippedchit2.PNG", "anim1.PNG"});
  BoardRun run(folder);
  EXPECT_EQ(run.Run(10, false), 1);
  ASSERT_EQ(run.platform.StartupProblems().size(), 1u);
  const std::string& message = run.platform.StartupProblems()[0];
  // Each name must be found past the one before it. Because last starts at 0, the first name also
  // cannot open the message.
  std::size_t last = 0;
  for (const char* name : {"game/chit1.PNG", "game/chit4.PNG", "game/flippedchit2.PNG", "game/anim1.PNG"}) {
    const std::size_t at = message.find(name);
    ASSERT_NE(at, std::string::npos) << name << " in:\n" << message;
    EXPECT_GT(at, last) << name << " comes after the one before it in:\n" << message;
    last = at;
  }
}

TEST(Startup, MissingButtonPictureIsIgnored) {
  // Only button.PNG is omitted: start-up reports no problem and leaves the button image empty.
  TestGameFolder folder({"button.PNG"});
  BoardRun run(folder);
  run.platform.HitKey(0, kEscapeKey);
  EXPECT_EQ(run.Run(10), 0);
  EXPECT_TRUE(run.platform.StartupProblems().empty());
  EXPECT_TRUE(run.board.buttonImage.IsEmpty());
}

// Players keep the program in folders such as C:\Users\Zoë\Desktop\Chit Board:
// such a folder reads like any other, and the message names it as it is.
TEST(Startup, ReadsAGameFolderWhosePathHasASpaceAndANonAsciiLetter) {
  namespace fs = std::filesystem;
  TestGameFolder folder;
  // u8path keeps the path's UTF-8 bytes as UTF-8 on every platform. The game folder is moved into
  // this new folder, which then becomes the current folder.
  const fs::path root = fs::u8path(folder.Root()) / fs::u8path("Chit Board Zo\xC3\xAB");
  fs::create_directory(root);
  fs::rename(fs::u8path(folder.Root()) / "game", root / "game");
  ScopedCurrentDir inRoot(root.u8string());
  {
    HeadlessPlatform platform;
    BoardState board;
    PrepareChitBoard(platform, board);
    EXPECT_EQ(board.chits[2].normalImage.width, 200);
    EXPECT_EQ(board.chits[3].flippedValue, 2);
    EXPECT_EQ(board.noteLines[3], u"note four");
  }
  fs::remove(root / "game" / "chit3.PNG");
  HeadlessPlatform platform;
  BoardState board;
  // Start-up ends by throwing ProgramEnded with exit code 1, which the catch receives.
  try {
    PrepareChitBoard(platform, board);
    ADD_FAILURE() << "started without chit3.PNG";
  } catch (const ProgramEnded& end) {
    EXPECT_EQ(end.exitCode, 1);
  }
  ASSERT_EQ(platform.StartupProblems().size(), 1u);
  const std::string& message = platform.StartupProblems()[0];
  EXPECT_NE(message.find("game/chit3.PNG: file not found"), std::string::npos) << message;
  // The message gives the game folder's full path, in UTF-8, as it stands.
  const std::string named = "(the game folder is read from " + (root / "game").u8string() + ")";
  EXPECT_NE(message.find(named), std::string::npos) << message;
}

TEST(Exit, EscapeDuringTheStartScreenEndsTheProgramBeforeTheFirstBoardFrame) {
  TestGameFolder folder;
  BoardRun run(folder);
  // Escape at script frame 2 and Enter at 6: the start screen ignores Escape and ends on Enter in
  // one-based frame 7. That sets the counter to 8 after 6 presented frames, and the program then
  // ends with status 0.
  run.platform.HitKey(2, kEscapeKey);
  run.platform.HitKey(6, kEnterKey);
  EXPECT_EQ(run.Run(100, false), 0);
  EXPECT_EQ(run.platform.PresentedFrames(), 6) << "start-screen frames only";
  EXPECT_EQ(run.board.startCounter, 8);
}

TEST(Exit, CloseRequestDuringTheStartScreenEndsAtTheHeadOfTheFirstFrame) {
  TestGameFolder folder;
  BoardRun run(folder);
  // The close request at script frame 1 waits. The button at script frame 4, one-based frame 5,
  // ends the start screen with counter 5 after 4 presented frames. The request then ends the run
  // before any board frame is presented.
  run.platform.RequestClose(1);
  run.platform.PressButton(4, kLeftButton, 100, 100, 3);
  EXPECT_EQ(run.Run(100, false), 0);
  EXPECT_EQ(run.platform.PresentedFrames(), 4);
  EXPECT_EQ(run.board.startCounter, 5);
}

TEST(Exit, EscapeOrCloseDuringTheBoardEndWithStatusZero) {
  TestGameFolder folder;
  {
    // With the start-up Enter at frame 0 no start-screen frame is presented, so the 5 frames
    // counted are board frames.
    BoardRun run(folder);
    run.platform.HitKey(5, kEscapeKey);
    EXPECT_EQ(run.Run(100), 0);
    EXPECT_EQ(run.platform.PresentedFrames(), 5) << "ends at the Escape test after frame 5";
  }
  {
    BoardRun run(folder);
    run.platform.RequestClose(5);
    EXPECT_EQ(run.Run(100), 0);
    EXPECT_EQ(run.platform.PresentedFrames(), 5) << "ends at the head of the next frame";
  }
}

}  // namespace
