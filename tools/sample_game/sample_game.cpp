/*
 * Assembles the sample game in memory: pictures from the table, chit and help-sheet generators,
 * plus text files holding the notes and both die value lists. The push order is the file order,
 * and every path except sheet.png gets the game/ prefix from Picture or TextFile. AsLoaded gives
 * the pixels that loading a file yields.
 */
#include "tools/sample_game/sample_game.h"

#include "tools/sample_game/help_sheet.h"
#include "tools/sample_game/sample_chits.h"
#include "tools/sample_game/table_pictures.h"

namespace {

// Drawn under the last positions panel, 56 characters at most each.
constexpr const char* kNotes =
    "Read the icons that meet where the chits touch.\n"
    "SWORD AXE fight, SHIELD TOWER hold, BOOK EYE MOON magic\n"
    "CROWN COIN KEY reward, HEART POTION heal, SKULL danger\n"
    "STAR luck, FLAME peril, HAND act. Or your own meanings!\n";

// One value per line, each ending in a newline: {3, 5, 1, 6} gives "3\n5\n1\n6\n".
std::string ValuesText(const int (&values)[kChitCount]) {
  std::string text;
  for (const int v : values) text += std::to_string(v) + "\n";
  return text;
}

SampleFile Picture(const std::string& name, SampleFile::Kind kind, Image picture) {
  return {"game/" + name, kind, std::move(picture), ""};
}

SampleFile TextFile(const std::string& name, std::string text) {
  SampleFile file;
  file.path = "game/" + name;
  file.kind = SampleFile::Kind::Text;
  file.text = std::move(text);
  return file;
}

}  // namespace

std::vector<SampleFile> MakeSampleGame() {
  using Kind = SampleFile::Kind;
  std::vector<SampleFile> files;
  files.push_back(Picture("screen.PNG", Kind::RgbPicture, MakeTable()));
  // Normal sides without alpha, their corners keyed out on black; flipped
  // sides with alpha: the sample shows both kinds of picture.
  for (int chit = 1; chit <= kChitCount; ++chit) {
    // Chits are numbered from 1 to kChitCount, giving chit1.PNG onwards.
    files.push_back(Picture("chit" + std::to_string(chit) + ".PNG", Kind::RgbPicture,
                            MakeChitSide(chit, ChitSide::Normal)));
  }
  for (int chit = 1; chit <= kChitCount; ++chit) {
    files.push_back(Picture("flippedchit" + std::to_string(chit) + ".PNG", Kind::RgbaPicture,
                            MakeChitSide(chit, ChitSide::Flipped)));
  }
  // Four frames, anim1.PNG to anim4.PNG, each drawn by MakeRollFrame with its number.
  for (int k = 1; k <= 4; ++k) {
    files.push_back(Picture("anim" + std::to_string(k) + ".PNG", Kind::RgbPicture, MakeRollFrame(k)));
  }
  files.push_back(Picture("blancdice.PNG", Kind::RgbPicture, MakeDiceTray()));
  files.push_back(Picture("button.PNG", Kind::RgbPicture, MakeButtonFace()));
  files.push_back(TextFile("notes.txt", kNotes));
  files.push_back(TextFile("values.txt", ValuesText(kNormalValues)));
  files.push_back(TextFile("flippedvalues.txt", ValuesText(kFlippedValues)));
  // Built in place rather than through Picture, so its path has no game/ prefix.
  files.push_back({"sheet.png", Kind::RgbPicture, MakeHelpSheet(), ""});
  return files;
}

Image AsLoaded(const SampleFile& file) {
  Image image = file.picture;
  // Only RgbPicture files pass through MaskBlack; RgbaPicture pixels are copied unchanged.
  for (Pixel& p : image.pixels) p = file.kind == SampleFile::Kind::RgbPicture ? MaskBlack(p) : p;
  return image;
}
