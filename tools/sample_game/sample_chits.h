#pragma once

#include "board/board_state.h"
#include "layout/screen_layout.h"
#include "tools/sample_game/icons.h"
#include "platform/image.h"

// What the sample chits carry: an icon at each edge and a die value per
// side. Every icon appears on exactly two of the eight sides, and the values
// repeat across sides, so that rolls turn more than one chit at a time.

enum Edge { kTwelve, kThree, kSix, kNine };
constexpr int kEdgeCount = 4;
constexpr int kSideCount = 2;  // ChitSide::Normal, ChitSide::Flipped

constexpr int SideIndex(ChitSide side) { return side == ChitSide::Normal ? 0 : 1; }

// [chit 1..4 - 1][side][edge at 12, 3, 6, 9 o'clock]
constexpr Icon kChitIcons[kChitCount][kSideCount][kEdgeCount] = {
    {{Icon::Sword, Icon::Shield, Icon::Book, Icon::Hand},
     {Icon::Skull, Icon::Eye, Icon::Flame, Icon::Coin}},
    {{Icon::Crown, Icon::Skull, Icon::Coin, Icon::Key},
     {Icon::Hand, Icon::Book, Icon::Star, Icon::Axe}},
    {{Icon::Star, Icon::Heart, Icon::Eye, Icon::Tower},
     {Icon::Potion, Icon::Sword, Icon::Crown, Icon::Moon}},
    {{Icon::Moon, Icon::Potion, Icon::Flame, Icon::Axe},
     {Icon::Heart, Icon::Key, Icon::Tower, Icon::Shield}},
};

// The die value of each chit side, lines 1..4 of values.txt and flippedvalues.txt.
constexpr int kNormalValues[kChitCount] = {3, 5, 1, 6};
constexpr int kFlippedValues[kChitCount] = {2, 4, 5, 3};

constexpr int kChitPictureSize = kChitCellSize;  // a chit fills its cell

// One side of a chit (1..4): 200 x 200, its outside corners pure black
// (normal side, kept as a picture without alpha) or transparent (flipped
// side, kept with alpha).
Image MakeChitSide(int chit, ChitSide side);
