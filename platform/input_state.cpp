/*
 * Keeps the input state that every backend reports: two held flags, the cursor, counts of Enter
 * and Escape, and a close flag. Held and Hits map a button or key to its field, or return null for
 * one that is not followed, so each mutator ignores those. Presses register only inside the
 * window, releases anywhere, and the Take calls consume counts and the close flag.
 */
#include "platform/input_state.h"

#include "platform/platform.h"

InputState::InputState(int windowWidth, int windowHeight)
    : windowWidth_(windowWidth), windowHeight_(windowHeight) {}

bool* InputState::Held(int button) {
  if (button == kLeftButton) return &leftHeld_;
  if (button == kRightButton) return &rightHeld_;
  return nullptr;
}

int* InputState::Hits(int keyCode) {
  if (keyCode == kEnterKey) return &enterHits_;
  if (keyCode == kEscapeKey) return &escapeHits_;
  return nullptr;
}

void InputState::MoveCursor(int x, int y) {
  mouseX_ = x;
  mouseY_ = y;
}

void InputState::PressButton(int button, int x, int y) {
  // The cursor moves even for a press outside the window or on a button that is not followed.
  MoveCursor(x, y);
  bool* held = Held(button);
  // While the mouse is captured, presses outside the window reach us too;
  // only those made on the window count.
  if (held != nullptr && x >= 0 && x < windowWidth_ && y >= 0 && y < windowHeight_) *held = true;
}

void InputState::ReleaseButton(int button, int x, int y) {
  MoveCursor(x, y);
  if (bool* held = Held(button)) *held = false;
}

void InputState::HitKey(int keyCode) {
  if (int* hits = Hits(keyCode)) ++*hits;
}

void InputState::RequestClose() { closeRequested_ = true; }

void InputState::SwitchFocus() {
  FlushMouseButtons();
  enterHits_ = 0;
  escapeHits_ = 0;
}

int InputState::IsMouseButtonDown(int button) const {
  if (button == kLeftButton) return leftHeld_ ? 1 : 0;
  if (button == kRightButton) return rightHeld_ ? 1 : 0;
  return 0;
}

int InputState::TakeKeyHits(int keyCode) {
  int* hits = Hits(keyCode);
  if (hits == nullptr) return 0;
  // Three hits of Enter before asking return 3, then 0 until the next hit.
  const int taken = *hits;
  *hits = 0;
  return taken;
}

int InputState::TakeCloseRequest() {
  const bool requested = closeRequested_;
  closeRequested_ = false;
  return requested ? 1 : 0;
}

void InputState::FlushMouseButtons() {
  // Its release will find it up already, and only a new press holds it.
  leftHeld_ = false;
  rightHeld_ = false;
}
