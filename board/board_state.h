#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/image.h"

enum class ChitSide : std::int32_t { Normal = 0, Flipped = 1 };

// One two-sided tile. Its number (1..4, reading order) is its place in
// BoardState::chits, not a field.
struct Chit {
  Image normalImage;   // handle at its centre
  Image flippedImage;  // handle at its centre
  std::int32_t normalValue = 0;   // 0..9
  std::int32_t flippedValue = 0;  // 0..9
  ChitSide side = ChitSide::Normal;
  std::int32_t currentValue = 0;      // the value of the side now up
  std::int32_t targetAngle = 0;       // 0, 90, 180 or 270
  std::int32_t displayAngle = 0;      // 0..359, creeps clockwise to targetAngle
  std::int32_t flipTimer = 0;         // shrink countdown of a flip
  std::int32_t growTimer = 0;         // grow count of a flip
  std::int32_t rotationsApplied = 0;  // quarter turns the last roll gave, 0..4
};

// Four lines, line 0 the oldest (drawn at the top), line 3 the newest.
struct MessageLog {
  std::array<std::u16string, 4> lines;
};

// Drops the oldest line and appends the text at the bottom, exactly as given.
void PushLogLine(MessageLog& log, std::u16string text);

constexpr int kChitCount = 4;
constexpr int kDiceCount = 4;
constexpr std::int32_t kNoRollYet = 201;  // rollHighlight before the first roll

// Everything the chit board knows, for the whole run.
struct BoardState {
  std::array<Chit, kChitCount> chits;            // chits 1..4 at 0..3
  std::array<std::int32_t, kDiceCount> centreDice{};  // dice 1..4 at 0..3
  std::int32_t rollCountdown = 0;
  std::int32_t rollPending = 0;
  std::int32_t rollHighlight = kNoRollYet;
  std::int32_t helpShown = 0;
  std::int32_t startCounter = 1;
  std::array<std::u16string, 4> noteLines;
  MessageLog messageLog;
  Image backgroundImage;
  Image buttonImage;  // loaded and never drawn
  std::array<Image, 4> rollAnimImages;
  Image diceBackdropImage;
  Image snapshotImage;
};

// Every chit drawn at its target angle; flips do not count.
bool AllChitsAtRest(const BoardState& board);
