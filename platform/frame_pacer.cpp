/*
 * Supplies the machine's steady clock and paces presents. Start fixes the moment the pace counts
 * from, and each WaitForFrameTime sleeps until secondStart_ plus the next frame's offset. Offsets
 * are worked out from the frame number within the current second, never by adding intervals.
 */
#include "platform/frame_pacer.h"

#include <chrono>
#include <thread>

std::int64_t SteadyPacingClock::NowMicros() {
  const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

void SteadyPacingClock::SleepMicros(std::int64_t micros) {
  if (micros > 0) std::this_thread::sleep_for(std::chrono::microseconds(micros));
}

namespace {
constexpr std::int64_t kMicrosPerMilli = 1000;
constexpr std::int64_t kMillisPerSecond = 1000;
}  // namespace

FramePacer::FramePacer(PacingClock& clock, int framesPerSecond)
    : clock_(clock), framesPerSecond_(framesPerSecond) {}

void FramePacer::Start() {
  secondStart_ = clock_.NowMicros();
  framesShown_ = 0;
}

std::int64_t FramePacer::TargetOffset(int frame) const {
  // Whole milliseconds first, then microseconds: at 60 per second frame 1 is 1000/60 = 16 ms
  // (16000), frame 2 is 33000 and frame 3 is 50000.
  return frame * kMillisPerSecond / framesPerSecond_ * kMicrosPerMilli;
}

void FramePacer::WaitForFrameTime() {
  const std::int64_t target = secondStart_ + TargetOffset(framesShown_ + 1);
  const std::int64_t now = clock_.NowMicros();
  // A late frame is neither slept for nor counted.
  if (now > target) {
    Start();
    return;
  }
  clock_.SleepMicros(target - now);
  if (++framesShown_ == framesPerSecond_) {
    // The last frame of a second is due exactly one second on.
    secondStart_ = target;
    framesShown_ = 0;
  }
}
