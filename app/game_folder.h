#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/text_file.h"

// The game folder's files, with "\" as the folder separator and the names in
// exactly this case, in the order start-up opens them.
namespace game_folder {
inline const char* const kBackground = ".\\game\\screen.PNG";
inline const char* const kNormalChits[4] = {".\\game\\chit1.PNG", ".\\game\\chit2.PNG",
                                            ".\\game\\chit3.PNG", ".\\game\\chit4.PNG"};
inline const char* const kButton = ".\\game\\button.PNG";
inline const char* const kFlippedChits[4] = {
    ".\\game\\flippedchit1.PNG", ".\\game\\flippedchit2.PNG", ".\\game\\flippedchit3.PNG",
    ".\\game\\flippedchit4.PNG"};
inline const char* const kRollAnimations[4] = {".\\game\\anim1.PNG", ".\\game\\anim2.PNG",
                                               ".\\game\\anim3.PNG", ".\\game\\anim4.PNG"};
inline const char* const kDiceBackdrop = ".\\game\\blancdice.PNG";
inline const char* const kNotes = ".\\game\\notes.txt";
inline const char* const kValues = ".\\game\\values.txt";
inline const char* const kFlippedValues = ".\\game\\flippedvalues.txt";
}  // namespace game_folder

// A path as the user sees it in a message: "game/chit3.PNG".
std::string DisplayName(const std::string& path);

// The values of chits 1..4 from the first four lines of a values file: the
// last character of a line, if it is a digit, is the value, else 0. A
// missing file gives four zeros.
std::array<std::int32_t, 4> ReadChitValues(const std::string& path);
// The same from a stream already open, which it closes.
std::array<std::int32_t, 4> ReadChitValues(TextStream& stream);
