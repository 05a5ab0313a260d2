#pragma once

#include "tools/sample_game/sketch.h"

// The sixteen edge icons of the sample chits. Each is drawn upright in a box
// of 48 x 48 units centred on its place, with a dark rim, so that it reads on
// light and dark grounds alike.
enum class Icon {
  Sword, Shield, Book, Hand, Skull, Crown, Coin, Key,
  Star, Heart, Eye, Tower, Moon, Potion, Flame, Axe,
};

constexpr int kIconBox = 48;

// The icon centred on (cx, cy) in picture pixels, `size` pixels across.
void DrawIcon(Sketch& sketch, Icon icon, double cx, double cy, double size);

// Its name in capitals, as the notes and the help sheet call it.
const char* IconName(Icon icon);
