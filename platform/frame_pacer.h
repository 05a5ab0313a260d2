#pragma once

#include <cstdint>

// Time as the frame pacing sees it: a monotonic clock and a way to sleep.
// The window backend uses the steady clock; tests drive a fake one.
class PacingClock {
 public:
  virtual ~PacingClock() = default;
  virtual std::int64_t NowMicros() = 0;
  virtual void SleepMicros(std::int64_t micros) = 0;
};

// The machine's monotonic clock.
class SteadyPacingClock : public PacingClock {
 public:
  std::int64_t NowMicros() override;
  void SleepMicros(std::int64_t micros) override;
};

// Holds presents to a fixed rate. Frame k after the pace starts is due k/rate
// seconds later, rounded down to whole milliseconds: at 60 per second the
// targets lie 16, 17 and 17 ms apart, 50 ms for every three frames, and never
// drift. A frame that arrives after its target is let through at once and the
// pace starts again from that moment, so a stall is never caught up by
// rushing later frames.
class FramePacer {
 public:
  // framesPerSecond must be above 0.
  FramePacer(PacingClock& clock, int framesPerSecond);

  // The pace counts from now (the opening of the window).
  void Start();
  // Sleeps until the next frame's target time, or returns at once if that
  // time has passed, restarting the pace from now.
  void WaitForFrameTime();

 private:
  // Target of the frame `frame` of the current second, in microseconds
  // from the start of that second.
  std::int64_t TargetOffset(int frame) const;

  PacingClock& clock_;
  int framesPerSecond_;
  // The pace counts whole seconds from secondStart_, frames of the current
  // second in framesShown_, so the numbers stay small over long runs.
  std::int64_t secondStart_ = 0;
  int framesShown_ = 0;
};
