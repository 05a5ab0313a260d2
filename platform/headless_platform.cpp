/*
 * Plays a test script as window input. The scripting calls queue events in a deque sorted by
 * beforeFrame, and each input query runs ProcessEvents, which applies every event due by the
 * number of presents so far. A press with holdPolls is remembered in hold_ and released by
 * IsMouseButtonDown after that many polls of its button; the next scripted press waits in the
 * queue until then. PresentFrame settles and counts the frame, reports it to onPresent and throws
 * ScriptExhausted at the frame limit, as ProcessEvents does past the query limit.
 */
#include "platform/headless_platform.h"

#include <algorithm>

void HeadlessPlatform::PressButton(int beforeFrame, int button, int x, int y, int holdPolls) {
  PressButton(beforeFrame, button, x, y, holdPolls, x, y);
}

void HeadlessPlatform::PressButton(int beforeFrame, int button, int x, int y, int holdPolls,
                                   int releaseX, int releaseY) {
  Schedule({Event::Kind::Press, beforeFrame, button, x, y, holdPolls, releaseX, releaseY, 0});
}

void HeadlessPlatform::MoveMouse(int beforeFrame, int x, int y) {
  Schedule({Event::Kind::Move, beforeFrame, 0, x, y, 0, 0, 0, 0});
}

void HeadlessPlatform::HitKey(int beforeFrame, int keyCode) {
  Schedule({Event::Kind::Key, beforeFrame, 0, 0, 0, 0, 0, 0, keyCode});
}

void HeadlessPlatform::RequestClose(int beforeFrame) {
  Schedule({Event::Kind::Close, beforeFrame, 0, 0, 0, 0, 0, 0, 0});
}

void HeadlessPlatform::Schedule(const Event& event) {
  // Kept in frame order; events of one frame keep the order they were scripted in.
  auto later = std::upper_bound(script_.begin(), script_.end(), event,
                                [](const Event& a, const Event& b) { return a.beforeFrame < b.beforeFrame; });
  script_.insert(later, event);
}

// Size, depth, rate and flags are ignored; the frame is the fixed canvas that Platform builds.
bool HeadlessPlatform::OpenWindow(int, int, int, int, int) {
  if (!windowFailure_.empty()) {
    SetProblem(windowFailure_);
    return false;
  }
  windowOpened_ = true;
  return true;
}

void HeadlessPlatform::PresentFrame() {
  Frame().Settle();
  ++presented_;
  if (onPresent) onPresent(presented_, Frame());
  // onPresent sees the last allowed frame before the throw; with maxFrames_ 1 the first present
  // throws.
  if (presented_ >= maxFrames_) throw ScriptExhausted{presented_};
}

void HeadlessPlatform::ProcessEvents() {
  // Every poll of a WaitForButtonRelease loop counts too, so a release that never comes ends the
  // test.
  if (++queries_ > maxQueries_) throw ScriptExhausted{presented_};
  InputState& input = Input();
  while (!script_.empty() && script_.front().beforeFrame <= presented_) {
    const Event e = script_.front();
    // One mouse: a scripted press begins only once the previous one is released.
    if (e.kind == Event::Kind::Press && input.AnyButtonDown()) break;
    script_.pop_front();
    switch (e.kind) {
      case Event::Kind::Press:
        input.PressButton(e.button, e.x, e.y);
        if (e.holdPolls <= 0) {
          input.ReleaseButton(e.button, e.x, e.y);  // down and up in one batch: never seen
        } else {
          hold_ = {e.button, e.holdPolls, e.releaseX, e.releaseY};
        }
        break;
      case Event::Kind::Move:
        input.MoveCursor(e.x, e.y);
        break;
      case Event::Kind::Key:
        input.HitKey(e.keyCode);
        break;
      case Event::Kind::Close:
        input.RequestClose();
        break;
    }
  }
}

int HeadlessPlatform::IsMouseButtonDown(int button) {
  ProcessEvents();
  InputState& input = Input();
  // A press forgotten by a flush is over for the script too: its release
  // is never played.
  if (button == hold_.button && input.IsMouseButtonDown(button) != 0) {
    // With holdPolls 2, polls one and two bring pollsLeft to 1 and then 0 and read 1; the third
    // releases at (releaseX, releaseY) and reads 0.
    if (hold_.pollsLeft <= 0) {
      input.ReleaseButton(button, hold_.releaseX, hold_.releaseY);
    } else {
      --hold_.pollsLeft;
    }
  }
  return input.IsMouseButtonDown(button);
}

void HeadlessPlatform::ShowStartupProblem(const std::string& message) {
  startupProblems_.push_back(message);
}

bool HeadlessPlatform::SaveFramePng(const std::string& path) const {
  // The frame's pixels are copied into an Image of its size, the form SavePngFile takes.
  Image shot = MakeBlankImage(Frame().Width(), Frame().Height());
  shot.pixels = Frame().Pixels();
  return SavePngFile(path, shot);
}
