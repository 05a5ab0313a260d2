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
  // Events already applied are dropped, so that a long scripted run keeps
  // only what is still to come.
  events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(nextEvent_));
  nextEvent_ = 0;
  // Kept in frame order; events of one frame keep the order they were scripted in.
  auto later = std::upper_bound(events_.begin() + static_cast<std::ptrdiff_t>(nextEvent_), events_.end(),
                                event, [](const Event& a, const Event& b) { return a.beforeFrame < b.beforeFrame; });
  events_.insert(later, event);
}

bool HeadlessPlatform::OpenWindow(int, int, int, int, int) {
  if (!windowFailure_.empty()) {
    SetProblem(windowFailure_);
    return false;
  }
  windowOpened_ = true;
  return true;
}

void HeadlessPlatform::PresentFrame() {
  ++presented_;
  if (onPresent) onPresent(presented_, Frame());
  if (presented_ >= maxFrames_) throw ScriptExhausted{presented_};
}

HeadlessPlatform::Held& HeadlessPlatform::HeldState(int button) {
  return button == kRightButton ? right_ : left_;
}

void HeadlessPlatform::ProcessEvents() {
  if (++queries_ > maxQueries_) throw ScriptExhausted{presented_};
  while (nextEvent_ < events_.size() && events_[nextEvent_].beforeFrame <= presented_) {
    // One mouse: a scripted press begins only once the previous one is released.
    if (events_[nextEvent_].kind == Event::Kind::Press && (left_.down || right_.down)) break;
    const Event& e = events_[nextEvent_++];
    switch (e.kind) {
      case Event::Kind::Press: {
        mouseX_ = e.x;
        mouseY_ = e.y;
        if (e.holdPolls <= 0) break;  // down and up in one batch: never seen
        Held& held = HeldState(e.button);
        held = {true, e.holdPolls, e.releaseX, e.releaseY};
        break;
      }
      case Event::Kind::Move:
        mouseX_ = e.x;
        mouseY_ = e.y;
        break;
      case Event::Kind::Key:
        if (e.keyCode == kEnterKey) ++enterHits_;
        if (e.keyCode == kEscapeKey) ++escapeHits_;
        break;
      case Event::Kind::Close:
        closeRequested_ = true;
        break;
    }
  }
}

int HeadlessPlatform::IsMouseButtonDown(int button) {
  ProcessEvents();
  if (button != kLeftButton && button != kRightButton) return 0;
  Held& held = HeldState(button);
  if (!held.down) return 0;
  if (held.pollsLeft <= 0) {
    held.down = false;
    mouseX_ = held.releaseX;
    mouseY_ = held.releaseY;
    return 0;
  }
  --held.pollsLeft;
  return 1;
}

int HeadlessPlatform::MousePosX() {
  ProcessEvents();
  return mouseX_;
}

int HeadlessPlatform::MousePosY() {
  ProcessEvents();
  return mouseY_;
}

int HeadlessPlatform::TakeKeyHits(int keyCode) {
  ProcessEvents();
  int* count = keyCode == kEnterKey ? &enterHits_ : keyCode == kEscapeKey ? &escapeHits_ : nullptr;
  if (count == nullptr) return 0;
  const int hits = *count;
  *count = 0;
  return hits;
}

int HeadlessPlatform::TakeCloseRequest() {
  ProcessEvents();
  const bool requested = closeRequested_;
  closeRequested_ = false;
  return requested ? 1 : 0;
}

void HeadlessPlatform::FlushMouseButtons() {
  ProcessEvents();
  left_.down = false;
  right_.down = false;
}

void HeadlessPlatform::ShowStartupProblem(const std::string& message) {
  startupProblems_.push_back(message);
}

bool HeadlessPlatform::SaveFramePng(const std::string& path) const {
  Image shot = MakeBlankImage(Frame().Width(), Frame().Height());
  shot.pixels = Frame().Pixels();
  return SavePngFile(path, shot);
}
