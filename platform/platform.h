#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "platform/input_state.h"
#include "platform/player_input.h"
#include "platform/png_file.h"
#include "platform/random.h"

// Key codes as the chit board names them.
constexpr int kEnterKey = 13;
constexpr int kEscapeKey = 27;

// Thrown by EndProgram; main() (or a test) catches it and ends with the code.
// Unwinding, rather than exit(), lets the backend close its window on the way.
struct ProgramEnded {
  int exitCode;
};

// The narrow layer the chit board runs on. The frame, the pictures and the
// random sequence are the same for every backend; a backend supplies the
// window, its pacing and the input.
class Platform : public PlayerInput {
 public:
  Platform();
  ~Platform() override = default;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // A window whose drawing area is width x height, presents paced to rate per
  // second. False (with Problem() saying why) when no window could be opened.
  virtual bool OpenWindow(int width, int height, int depth, int rate, int flags) = 0;
  // Shows the frame drawn since the last present and holds the frame rate.
  virtual void PresentFrame() = 0;

  // Input queries; each processes the window's pending events first, and no
  // other operation does. The state they report, and its rules, are the
  // same for every backend (InputState). The mouse's are the PlayerInput
  // the rules read.
  int IsMouseButtonDown(int button) override;
  int MousePosX() override;
  int MousePosY() override;
  int TakeKeyHits(int keyCode);
  int TakeCloseRequest();
  void FlushMouseButtons();
  // The window backend sleeps until the next event instead of asking again
  // and again.
  void WaitForButtonRelease(int button) override;

  // Tells the user why the program cannot start (standard error, and a
  // message box where there is a desktop).
  virtual void ShowStartupProblem(const std::string& message) = 0;
  // Why OpenWindow failed.
  const std::string& Problem() const { return problem_; }

  // Ends the program with the exit code; does not return.
  [[noreturn]] void EndProgram(int exitCode = 0);

  Canvas& Frame() { return frame_; }
  const Canvas& Frame() const { return frame_; }
  Random& Rng() { return random_; }

  // Pictures loaded or created after SetAutoCentre(0) get their handle at
  // (0,0); with it on, at their centre. The pictures loaded together may
  // hold at most kPicturePixelsMax pixels.
  void SetAutoCentre(int on) { autoCentre_ = on != 0; }
  ImageLoad LoadMaskedImage(const std::string& path, int flags);
  Image CreateGrabImage(int width, int height, int frames, int flags);

 protected:
  void SetProblem(std::string problem) { problem_ = std::move(problem); }
  // Takes the events that have arrived and turns them into calls on Input().
  virtual void ProcessEvents() = 0;
  InputState& Input() { return input_; }

 private:
  Canvas frame_;
  InputState input_;
  Random random_;
  bool autoCentre_ = true;
  std::size_t picturePixels_ = 0;  // of every picture loaded, against the folder's limit
  std::string problem_;
};

constexpr int kWindowWidth = 900;
constexpr int kWindowHeight = 600;
