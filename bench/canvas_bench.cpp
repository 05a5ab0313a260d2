// The cost of drawing one worst-case frame, set beside the cost of merely
// copying a frame of the same size, measured in the same run; and the real
// frame loop on the sample game folder, for a board at rest (whose frames
// repeat and are not drawn) and for one whose picture changes every frame.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <climits>
#include <filesystem>

#include "app/chit_board.h"
#include "app/startup.h"
#include "layout/screen_layout.h"
#include "platform/canvas.h"
#include "platform/headless_platform.h"

namespace {

constexpr int kFrameWidth = kWindowWidth;
constexpr int kFrameHeight = kWindowHeight;
constexpr int kChitSize = kChitCellSize;
constexpr double kWorstChitAngle = 45.0;  // the turn that leaves the largest footprint
constexpr int kTextLines = 37;             // 37 * 16 = 592 of the 600 rows
constexpr int kCharactersPerLine = 112;    // 112 * 8 = 896 of the 900 columns

Image OpaquePicture(int width, int height, int seed) {
  Image image = MakeBlankImage(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.At(x, y) = PackPixel(static_cast<std::uint8_t>(x + seed), static_cast<std::uint8_t>(y),
                                 static_cast<std::uint8_t>(x ^ y));
    }
  }
  return image;
}

struct Scene {
  Image background = OpaquePicture(kFrameWidth, kFrameHeight, 0);
  std::vector<Image> chits;
  std::vector<std::u16string> lines;

  Scene() {
    for (int i = 0; i < 4; ++i) {
      chits.push_back(OpaquePicture(kChitSize, kChitSize, 40 * i));
      CentreImageHandle(chits.back());
    }
    for (int line = 0; line < kTextLines; ++line) {
      std::u16string text;
      for (int i = 0; i < kCharactersPerLine; ++i) {
        text += static_cast<char16_t>(33 + (line * kCharactersPerLine + i) % 94);  // no blanks
      }
      lines.push_back(text);
    }
  }
};

const Scene& TheScene() {
  static const Scene scene;
  return scene;
}

void DrawBackground(Canvas& canvas, const Scene& scene) {
  canvas.SetDrawColour(255, 255, 255);
  canvas.SetDrawRotation(0);
  canvas.DrawImageAt(scene.background, 0, 0);
}

void DrawTurnedChits(Canvas& canvas, const Scene& scene, double angle = kWorstChitAngle) {
  canvas.SetDrawColour(255, 255, 255);
  canvas.SetDrawRotation(angle);
  for (int i = 0; i < 4; ++i) canvas.DrawImageAt(scene.chits[i], kChitCentres[i].x, kChitCentres[i].y);
  canvas.SetDrawRotation(0);
}

void DrawFullScreenText(Canvas& canvas, const Scene& scene) {
  canvas.SetDrawColour(0, 255, 0);
  for (int line = 0; line < kTextLines; ++line) canvas.DrawTextAt(scene.lines[line], 0, 16 * line);
}

// Draws every call as it comes, so that repeating the same frame measures
// drawing it.
Canvas DrawingCanvas() {
  Canvas canvas(kFrameWidth, kFrameHeight);
  canvas.DrawEveryCall();
  return canvas;
}

void BM_FrameMemcpy(benchmark::State& state) {
  const std::vector<Pixel> from(static_cast<std::size_t>(kFrameWidth) * kFrameHeight, PackPixel(1, 2, 3));
  std::vector<Pixel> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(Pixel));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

void BM_WorstCaseFrame(benchmark::State& state) {
  const Scene& scene = TheScene();
  Canvas canvas = DrawingCanvas();
  for (auto _ : state) {
    canvas.ClearFrame();
    DrawBackground(canvas, scene);
    DrawTurnedChits(canvas, scene);
    DrawFullScreenText(canvas, scene);
    benchmark::DoNotOptimize(canvas.Pixels().data());
    benchmark::ClobberMemory();
  }
}

// The parts of the frame alone, to show where its time goes.
void BM_Clear(benchmark::State& state) {
  Canvas canvas = DrawingCanvas();
  for (auto _ : state) {
    canvas.ClearFrame();
    benchmark::ClobberMemory();
  }
}

void BM_Background(benchmark::State& state) {
  Canvas canvas = DrawingCanvas();
  for (auto _ : state) {
    DrawBackground(canvas, TheScene());
    benchmark::ClobberMemory();
  }
}

void BM_TurnedChits(benchmark::State& state) {
  Canvas canvas = DrawingCanvas();
  for (auto _ : state) {
    DrawTurnedChits(canvas, TheScene());
    benchmark::ClobberMemory();
  }
}

// Chits at rest stand at quarter turns, which take the exact whole-pixel path.
void BM_ChitsAtQuarterTurn(benchmark::State& state) {
  Canvas canvas = DrawingCanvas();
  for (auto _ : state) {
    DrawTurnedChits(canvas, TheScene(), 90.0);
    benchmark::ClobberMemory();
  }
}

void BM_FullScreenText(benchmark::State& state) {
  Canvas canvas = DrawingCanvas();
  for (auto _ : state) {
    DrawFullScreenText(canvas, TheScene());
    benchmark::ClobberMemory();
  }
}

// The program's own frame on the sample game folder next to the program,
// from RunFrame to its present, with every chit at rest.
struct Board {
  HeadlessPlatform platform;
  BoardState board;

  Board() {
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(PROGRAM_DIR);
    PrepareChitBoard(platform, board);
    std::filesystem::current_path(was);
    platform.SetMaxFrames(INT_MAX);
    StartChitBoard(platform, board);
    for (Chit& chit : board.chits) chit.displayAngle = chit.targetAngle;
  }
};

void BM_BoardFrameAtRest(benchmark::State& state) {
  Board b;
  for (auto _ : state) RunFrame(b.platform, b.board);
}

// Chit 1 stands at another quarter turn in every frame: the frame differs
// from its fourth step on and is drawn whole.
void BM_BoardFrameChanged(benchmark::State& state) {
  Board b;
  Chit& chit = b.board.chits[0];
  for (auto _ : state) {
    chit.targetAngle = chit.displayAngle = chit.displayAngle == 0 ? 90 : 0;
    RunFrame(b.platform, b.board);
  }
}

// Chit 1 turning: the frame is drawn whole, with one chit off a quarter turn.
void BM_BoardFrameTurning(benchmark::State& state) {
  Board b;
  Chit& chit = b.board.chits[0];
  int frame = 0;
  for (auto _ : state) {
    chit.targetAngle = 90;
    chit.displayAngle = ++frame % 2 == 0 ? 44 : 45;
    RunFrame(b.platform, b.board);
  }
}

BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardFrameAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardFrameChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardFrameTurning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorstCaseFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Clear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Background)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnedChits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChitsAtQuarterTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScreenText)->Unit(benchmark::kMicrosecond);

// Shows the usual table and keeps each benchmark's time for the ratio: the
// median when the run is repeated, else the one measurement.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median || (run.run_type == Run::RT_Iteration && medians.count(name) == 0)) {
        times[name] = run.GetAdjustedRealTime();
      }
      if (median) medians.insert(name);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
  std::set<std::string> medians;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto frame = reporter.times.find("BM_WorstCaseFrame");
  const auto copy = reporter.times.find("BM_FrameMemcpy");
  if (frame != reporter.times.end() && copy != reporter.times.end() && copy->second > 0) {
    std::printf("Worst-case frame / frame memcpy: %.1f (goal: under 5)\n", frame->second / copy->second);
  }
  return 0;
}
