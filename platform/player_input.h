#pragma once

// Mouse buttons as the chit board numbers them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// What the rules read of the player: the mouse buttons held and where the
// cursor is. Each query takes the window's pending events first.
class PlayerInput {
 public:
  virtual int IsMouseButtonDown(int button) = 0;
  virtual int MousePosX() = 0;
  virtual int MousePosY() = 0;
  // Returns once the button reads as released, with the events up to then
  // processed; until then nothing is drawn or presented.
  virtual void WaitForButtonRelease(int button) = 0;

 protected:
  virtual ~PlayerInput() = default;
};
