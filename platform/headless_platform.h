#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

// Thrown when a scripted run outlives its script (more presents or input
// queries than allowed), so a faulty test ends instead of hanging.
struct ScriptExhausted {
  int presentedFrames;
};

// The same frame and pictures as the real program, no window: input comes
// from a script keyed to the number of frames presented so far, presents are
// counted and can be watched, and EndProgram unwinds back to the test.
//
// An event "before frame n" takes effect at the first input query made after
// n presents (n = 0: before the first present).
class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform() = default;

  // Button b goes down at (x, y). It reads as held for holdPolls queries of
  // IsMouseButtonDown(b), then as released, the cursor moving at the release
  // to (releaseX, releaseY) (by default where it was). holdPolls 0: pressed
  // and released in one batch of events, so never seen. A press waits for
  // the release of the one before it, so several can follow in one frame.
  // As on the real window, a press outside the window is not held.
  void PressButton(int beforeFrame, int button, int x, int y, int holdPolls = 1);
  void PressButton(int beforeFrame, int button, int x, int y, int holdPolls, int releaseX,
                   int releaseY);
  void MoveMouse(int beforeFrame, int x, int y);
  void HitKey(int beforeFrame, int keyCode);
  void RequestClose(int beforeFrame);

  // Limits of a run; past them ScriptExhausted is thrown.
  void SetMaxFrames(int frames) { maxFrames_ = frames; }
  // OpenWindow fails with this reason.
  void FailWindow(std::string reason) { windowFailure_ = std::move(reason); }

  // Called after every present with the number of frames presented so far
  // (1 for the first) and the frame as shown.
  std::function<void(int, const Canvas&)> onPresent;

  int PresentedFrames() const { return presented_; }
  bool WindowOpened() const { return windowOpened_; }
  const std::vector<std::string>& StartupProblems() const { return startupProblems_; }
  // The frame as drawn so far, as a PNG for a person to look at.
  bool SaveFramePng(const std::string& path) const;

  bool OpenWindow(int width, int height, int depth, int rate, int flags) override;
  void PresentFrame() override;
  // Plays the scripted release once the press has been seen its number of times.
  int IsMouseButtonDown(int button) override;
  void ShowStartupProblem(const std::string& message) override;

 private:
  struct Event {
    enum class Kind { Press, Move, Key, Close } kind;
    int beforeFrame;
    int button;
    int x;
    int y;
    int holdPolls;
    int releaseX;
    int releaseY;
    int keyCode;
  };
  // The scripted press now held: released after pollsLeft more polls.
  struct Hold {
    int button = 0;
    int pollsLeft = 0;
    int releaseX = 0;
    int releaseY = 0;
  };

  void Schedule(const Event& event);
  void ProcessEvents() override;

  // Events not yet due, by frame; each is dropped once applied, so a long
  // run that keeps scripting holds only what is still to come.
  std::deque<Event> script_;
  Hold hold_;
  int presented_ = 0;
  int maxFrames_ = 1000000;
  long long queries_ = 0;
  long long maxQueries_ = 200000000;
  bool windowOpened_ = false;
  std::string windowFailure_;
  std::vector<std::string> startupProblems_;
};
