#pragma once

// What the input queries report, and the rules by which a window's events
// change it, the same for every backend: a backend turns its own events, in
// their order, into the calls below.
class InputState {
 public:
  // Presses count only inside a window of this size.
  InputState(int windowWidth, int windowHeight);

  void MoveCursor(int x, int y);
  // The cursor moves to (x, y); the button is held from now on only if the
  // press was made on the window. Buttons other than left and right are
  // not followed.
  void PressButton(int button, int x, int y);
  // The cursor moves to (x, y) and the button is up, wherever it is released.
  void ReleaseButton(int button, int x, int y);
  // One press of Enter or Escape; other keys are not counted.
  void HitKey(int keyCode);
  void RequestClose();
  // The window was switched to or from another program: buttons read as
  // released and the key presses counted so far are dropped.
  void SwitchFocus();

  int IsMouseButtonDown(int button) const;
  bool AnyButtonDown() const { return leftHeld_ || rightHeld_; }
  int MousePosX() const { return mouseX_; }
  int MousePosY() const { return mouseY_; }
  // The presses since last asked; the count is 0 afterwards.
  int TakeKeyHits(int keyCode);
  // 1 if a close was requested since last asked.
  int TakeCloseRequest();
  // Both buttons read as released; one still held stays unseen until it is
  // released and pressed again.
  void FlushMouseButtons();

 private:
  bool* Held(int button);
  int* Hits(int keyCode);

  int windowWidth_;
  int windowHeight_;
  bool leftHeld_ = false;
  bool rightHeld_ = false;
  int mouseX_ = 0;
  int mouseY_ = 0;
  int enterHits_ = 0;
  int escapeHits_ = 0;
  bool closeRequested_ = false;
};
