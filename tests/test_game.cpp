/*
 * Builds a game folder of generated pictures and text files inside a temporary folder, and runs
 * the program or single frames in it. TestGameFolder writes every file that start-up reads, except
 * those named in omit. BoardRun runs the whole program and turns its ending into a status.
 * FrameRun prepares the board once and then steps RunFrame one frame at a time. Both make the
 * folder current only while start-up reads game/ from it.
 */
#include "test_game.h"

#include "app/chit_board.h"
#include "app/startup.h"
#include "platform/png_file.h"

namespace {

constexpr int kChitSize = kChitCellSize;
// The top 10 rows of every chit picture are kTestChitMark, so a chit's top band differs from its
// body colour.
constexpr int kMarkRows = 10;

Image Solid(int width, int height, Pixel colour) {
  Image image = MakeBlankImage(width, height);
  for (Pixel& p : image.pixels) p = colour;
  return image;
}

Image ChitPicture(Pixel colour, bool withAlpha) {
  Image image = Solid(kChitSize, kChitSize, colour);
  for (int y = 0; y < kMarkRows; ++y) {
    for (int x = 0; x < kChitSize; ++x) image.At(x, y) = kTestChitMark;
  }
  if (withAlpha) image.At(0, kChitSize - 1) = kTransparent;  // a corner that shows the turn
  return image;
}

}  // namespace

Pixel TestChitColour(int chit, ChitSide side) {
  // A shade of 60 * chit gives 60, 120, 180 and 240 for chits 1..4, all within a byte. Normal
  // chits vary in red with blue at 200; flipped chits vary in green with blue at 100.
  const int shade = 60 * chit;
  return side == ChitSide::Normal ? PackPixel(static_cast<std::uint8_t>(shade), 0, 200)
                                  : PackPixel(0, static_cast<std::uint8_t>(shade), 100);
}

TestGameFolder::TestGameFolder(const std::set<std::string>& omit, const std::string& values,
                               const std::string& flippedValues, const std::string& notes) {
  // Names in omit are skipped, and SavePngFile's result is not checked.
  auto save = [&](const std::string& name, const Image& image) {
    if (omit.count(name) == 0) SavePngFile(GameFile(name), image);
  };
  auto write = [&](const std::string& name, const std::string& text) {
    if (omit.count(name) == 0) dir_.Write("game/" + name, text);
  };
  // Makes game/ exist even when every file is omitted.
  dir_.Write("game/.keep", "");
  save("screen.PNG", Solid(kWindowWidth, kWindowHeight, kTestBackground));
  for (int chit = 1; chit <= 4; ++chit) {
    save("chit" + std::to_string(chit) + ".PNG",
         ChitPicture(TestChitColour(chit, ChitSide::Normal), false));
    save("flippedchit" + std::to_string(chit) + ".PNG",
         ChitPicture(TestChitColour(chit, ChitSide::Flipped), true));
    save("anim" + std::to_string(chit) + ".PNG",
         Solid(50, 50, PackPixel(static_cast<std::uint8_t>(50 * chit), 250, 250)));
  }
  save("button.PNG", Solid(120, 40, PackPixel(1, 2, 3)));
  save("blancdice.PNG", Solid(110, 110, PackPixel(90, 90, 90)));
  write("values.txt", values);
  write("flippedvalues.txt", flippedValues);
  write("notes.txt", notes);
}

int BoardRun::Run(int frames, bool hitEnterAtStart) {
  // Start-up reads game/ relative to the current folder, which is restored when Run returns.
  ScopedCurrentDir inFolder(folder_.Root());
  if (hitEnterAtStart) platform.HitKey(0, kEnterKey);
  platform.SetMaxFrames(frames);
  // Forwards each presented frame's number to afterFrame, when one is set.
  platform.onPresent = [this](int frame, const Canvas&) {
    if (afterFrame) afterFrame(frame);
  };
  try {
    RunChitBoard(platform, board);
  } catch (const ProgramEnded& end) {
    return end.exitCode;
  } catch (const ScriptExhausted&) {
    return -1;
  }
}

FrameRun::FrameRun(const TestGameFolder& folder) {
  ScopedCurrentDir inFolder(folder.Root());
  PrepareChitBoard(platform, board);
  // Seeds the platform's random generator with the start counter and clears the frame, so RunFrame
  // starts from a blank canvas.
  platform.Rng().SeedRandom(board.startCounter);
  platform.Frame().ClearFrame();
}

// frame is one-based here, and the script index is frame - 1.
void FrameRun::ClickIn(int frame, int button, int x, int y) {
  // Held long enough for every area read before the one under the cursor.
  platform.PressButton(frame - 1, button, x, y, 100);
}

void FrameRun::RunUntil(int frames, const std::function<void(int)>& each) {
  // framesRun_ is a total across calls, so a second RunUntil carries on where the first stopped.
  // each receives the one-based number of the frame just run.
  while (framesRun_ < frames) {
    RunFrame(platform, board);
    ++framesRun_;
    if (each) each(framesRun_);
  }
}
