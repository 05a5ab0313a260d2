/*
 * Draws frames with a FrameRun over the test game folder and checks the canvas pixel by pixel
 * through ShowsText, CountIn and OnlyTextInBox. The checks cover the title block, the right-hand
 * panel or help text, the flip table, the rotate lines, the instructions and the green message
 * log. Tests either set board state directly before the first frame or script clicks for given
 * frames with ClickIn, then draw up to a frame with RunUntil. Several tests take the reference
 * from platform.Frame() once and read it again after each RunUntil, so each check sees the frame
 * just drawn.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "screen_probe.h"
#include "test_game.h"

namespace {

constexpr Pixel kWhite = PackPixel(255, 255, 255);
constexpr Pixel kBlack = PackPixel(0, 0, 0);
// The log's green is 0,250,0 rather than full green, so a pure green would not match.
constexpr Pixel kLogGreen = PackPixel(0, 250, 0);

// One expected text. It must be null-terminated, since ExpectShows measures it with char_traits.
struct Text {
  const char16_t* text;
  int x;
  int y;
  Pixel colour;
};

// On failure, prints the wording, position and colour. The wording is copied into a std::string
// one UTF-16 unit per char, which keeps ASCII text readable.
void ExpectShows(const Canvas& frame, const Text& t) {
  EXPECT_TRUE(ShowsText(frame, t.text, t.x, t.y, t.colour))
      << "\"" << std::string(t.text, t.text + std::char_traits<char16_t>::length(t.text)) << "\" at ("
      << t.x << "," << t.y << ") in " << Rgb(t.colour);
}

// Values 1..4 on the normal sides, as the test folder has them.
const Text kPanelTexts[] = {
    {u"Last Positions, Rotations go clockwise.", 450, 190, kWhite},
    {u"Rotate 0        Rotate 0", 450, 205, kWhite},
    {u"Rotate 0        Rotate 0", 450, 475, kWhite},
    {u"1=", 430, 230, kWhite},
    {u"=2", 700, 230, kWhite},
    {u"3=", 430, 450, kWhite},
    {u"=4", 700, 450, kWhite},
    {u"Main chits Flip?", 740, 230, kWhite},
    {u"note one", 450, 510, kWhite},
    {u"note two", 450, 530, kWhite},
    {u"note three", 450, 550, kWhite},
    {u"note four", 450, 570, kWhite},
};

// Word for word, typos included.
const Text kHelpTexts[] = {
    {u"Please see sheet.png in the program folder for help.", 410, 180, kWhite},
    {u"When you Roll the dice the chits that match with thier -", 410, 220, kWhite},
    {u"Centre Dice rotate 90 degrees per dice matched.", 410, 240, kWhite},
    {u"You can manualy rotate 90 degrees by clicking a chit.", 410, 280, kWhite},
    {u"You decide what icons on the chits are relavant to play -.", 410, 320, kWhite},
    {u"EG: the central right hand edges from 12oclock,3,6,9 -", 410, 340, kWhite},
    {u"this may give results like HAND & SWORD etc... then you -", 410, 360, kWhite},
    {u"apply that to your game in some way.", 410, 380, kWhite},
    {u"you could have any set of icons that you want, its where -", 410, 420, kWhite},
    {u"you decide prior to asking the chits for answers by rolling.", 410, 440, kWhite},
    {u"This App is an algorythm A.I. for your physical boardgames.", 410, 480, kWhite},
    {u"The app joins sets of icons together to give game answers.", 410, 500, kWhite},
    {u"EG: sword ,shield, or book spell, or more icons.", 410, 520, kWhite},
    {u"draw your chits as shown in sheet.png add die numbers to -", 410, 560, kWhite},
    {u"values.txt in the \\game folder to set the centre dice.", 410, 580, kWhite},
};

// Drawn alike whether the panel or the help text is shown.
const Text kEveryFrameTexts[] = {
    {u"CLICK HERE TO", 590, 25, kBlack},
    {u" ROLL  DICE", 590, 40, kBlack},
    {u"CLICK HERE TO", 590, 85, kBlack},
    {u"  GET HELP", 590, 100, kBlack},
    {u"CLICK HERE TO", 590, 145, kBlack},
    {u"RANDOMISE CHITS", 580, 165, kBlack},
    {u"Left click chit to Manualy rotate.", 10, 420, kWhite},
    {u"Right click chit to Manualy Flip.", 10, 440, kWhite},
    {u"Roll Dice & watch automatic rotations.", 10, 470, kWhite},
};

// White pixels where only the help text draws (its first line, left of the
// buttons) and where only the panel does (the rows of its "Rotate " lines,
// between the help lines).
int HelpOnlyWhite(const Canvas& frame) { return CountIn(frame, 410, 180, 579, 189, kWhite); }
// Sums two bands from x 410 to 889, rows 200..219 and 460..479, which hold the Rotate lines drawn
// at y 205 and 475.
int PanelOnlyWhite(const Canvas& frame) {
  return CountIn(frame, 410, 200, 889, 219, kWhite) + CountIn(frame, 410, 460, 889, 479, kWhite);
}

// The help click is scripted for frame 2, so frame 1 shows the panel and frame 2 the help text.
// Finding none of the other side's own white in each frame shows the two are never drawn together.
TEST(RightSide, PanelOrHelpTextNeverBoth) {
  TestGameFolder folder;
  FrameRun run(folder);
  run.ClickIn(2, kLeftButton, kHelpPoint.x, kHelpPoint.y);
  const Canvas& frame = run.platform.Frame();

  run.RunUntil(1);
  for (const Text& t : kPanelTexts) ExpectShows(frame, t);
  for (const Text& t : kEveryFrameTexts) ExpectShows(frame, t);
  EXPECT_EQ(HelpOnlyWhite(frame), 0);

  run.RunUntil(2);  // the frame that takes the click already shows the help text
  for (const Text& t : kHelpTexts) ExpectShows(frame, t);
  for (const Text& t : kEveryFrameTexts) ExpectShows(frame, t);
  EXPECT_EQ(PanelOnlyWhite(frame), 0);
  // Besides the empty bands, the panel's heading must be absent as a whole text at its own place.
  EXPECT_FALSE(ShowsText(frame, kPanelTexts[0].text, 450, 190, kWhite));
}

// The title block has five lines at x 720, with the row at 60 left out between the lines at 40 and
// 80.
TEST(RightSide, TitleBlockHasFiveLinesAndNoneAtRowSixty) {
  TestGameFolder folder;
  FrameRun run(folder);
  run.RunUntil(1);
  const Canvas& frame = run.platform.Frame();
  // The wording is ours; where the lines stand is not.
  const Text lines[] = {{u"CHIT BOARD", 720, 20, kWhite},
                        {u"Dice & Icon Oracle", 720, 40, kWhite},
                        {u"by the Chit Board team", 720, 80, kWhite},
                        {u"Version 1.0", 720, 100, kWhite},
                        {u"Solo Gamer Edition", 720, 120, kWhite}};
  for (const Text& t : lines) ExpectShows(frame, t);
  // Rows 60..79 from x 720 to the right edge must hold no white, so no sixth line stands in the
  // gap.
  EXPECT_EQ(CountIn(frame, 720, 60, 899, 79, kWhite), 0);
  EXPECT_EQ(CountIn(frame, 700, 0, 719, 189, kWhite), 0) << "nothing left of x 720";
}

// The horizontals at y 255, 278 and 298 run 56 pixels, from x 770 to 825, leaving x 826 as
// background before the vertical at 827. The verticals at 770, 797 and 827 run 44 pixels, from y
// 255 to 298.
TEST(Panel, FlipTableLinesStopShortOfTheRightVertical) {
  TestGameFolder folder;
  FrameRun run(folder);
  run.RunUntil(1);
  const Canvas& frame = run.platform.Frame();
  for (int y : {255, 278, 298}) {
    EXPECT_EQ(CountIn(frame, 770, y, 825, y, kWhite), 56) << "horizontal at " << y;
    EXPECT_EQ(Rgb(frame.At(826, y)), Rgb(kTestBackground)) << "gap at " << y;
    EXPECT_EQ(Rgb(frame.At(769, y)), Rgb(kTestBackground));
  }
  for (int x : {770, 797, 827}) {
    EXPECT_EQ(CountIn(frame, x, 255, x, 298, kWhite), 44) << "vertical at " << x;
    EXPECT_EQ(Rgb(frame.At(x, 254)), Rgb(kTestBackground));
    EXPECT_EQ(Rgb(frame.At(x, 299)), Rgb(kTestBackground));
  }
  // No white from x 828 to 840 across rows 250..300, so nothing runs past the right vertical.
  EXPECT_EQ(CountIn(frame, 828, 250, 840, 300, kWhite), 0);
}

// Every chit shows each entry in some case, and any two chits differ in
// some case, so that no entry can stand in another chit's cell unseen.
class FlipTable : public testing::TestWithParam<std::array<bool, 4>> {};

TEST_P(FlipTable, HasExactlyOneEntryPerCellAndTheValuesAreLive) {
  const std::array<bool, 4> flipped = GetParam();
  TestGameFolder folder({}, "1\n2\n3\n4\n", "5\n6\n7\n8\n");
  FrameRun run(folder);
  for (int i = 0; i < 4; ++i) {
    Chit& chit = run.board.chits[i];
    chit.side = flipped[i] ? ChitSide::Flipped : ChitSide::Normal;
    // Side and currentValue are set together, so the expected labels hold whichever of the two
    // fields the panel reads.
    chit.currentValue = flipped[i] ? chit.flippedValue : chit.normalValue;
  }
  run.RunUntil(1);
  const Canvas& frame = run.platform.Frame();
  struct Cell {
    int x0;
    int y0;
    int x1;
    int y1;
    Text flippedEntry;
    Text normalEntry;
  };
  // The cells inside the table's lines, chits in their own arrangement.
  const Cell cells[] = {
      {771, 256, 796, 277, {u"F", 780, 260, kWhite}, {u"no", 776, 260, kWhite}},
      {798, 256, 826, 277, {u"F", 808, 260, kWhite}, {u"no", 803, 260, kWhite}},
      {771, 279, 796, 297, {u"F", 780, 280, kWhite}, {u"no", 776, 280, kWhite}},
      {798, 279, 826, 297, {u"F", 808, 280, kWhite}, {u"no", 803, 280, kWhite}}};
  // OnlyTextInBox requires this one entry and nothing else between the cell's lines, so an entry
  // drawn in another chit's cell fails here.
  for (int i = 0; i < 4; ++i) {
    const Cell& c = cells[i];
    const Text& entry = flipped[i] ? c.flippedEntry : c.normalEntry;
    EXPECT_TRUE(OnlyTextInBox(frame, c.x0, c.y0, c.x1, c.y1, entry.text, entry.x, entry.y, kWhite))
        << "chit " << i + 1;
  }
  // The folder's values: 1..4 on the normal sides, 5..8 on the flipped ones.
  const auto value = [&](int i) { return std::u16string(1, char16_t(u'0' + (flipped[i] ? 5 : 1) + i)); };
  // For sides false, true, false, true, value gives 1, 6, 3 and 8 (6 is '0' + 5 + 1), so the
  // labels read 1=, =6, 3= and =8.
  ExpectShows(frame, {(value(0) + u"=").c_str(), 430, 230, kWhite});
  ExpectShows(frame, {(u"=" + value(1)).c_str(), 700, 230, kWhite});
  ExpectShows(frame, {(value(2) + u"=").c_str(), 430, 450, kWhite});
  ExpectShows(frame, {(u"=" + value(3)).c_str(), 700, 450, kWhite});
}

INSTANTIATE_TEST_SUITE_P(Sides, FlipTable,
                         testing::Values(std::array<bool, 4>{false, false, true, true},
                                         std::array<bool, 4>{false, true, false, true},
                                         std::array<bool, 4>{true, false, false, false}));

TEST(Panel, RotateLinesShowTheCountsOfChitsOneAndTwoAboveThreeAndFourBelow) {
  TestGameFolder folder;
  FrameRun run(folder);
  // Counts 1 to 4 tell the chits apart, so the top line must hold chits 1 and 2 in order and the
  // bottom line chits 3 and 4.
  for (int i = 0; i < 4; ++i) run.board.chits[i].rotationsApplied = i + 1;
  run.RunUntil(1);
  const Canvas& frame = run.platform.Frame();
  ExpectShows(frame, {u"Rotate 1        Rotate 2", 450, 205, kWhite});
  ExpectShows(frame, {u"Rotate 3        Rotate 4", 450, 475, kWhite});
}

TEST(InstructionsAndLog, LogLinesInGreenOldestAtTheTop) {
  TestGameFolder folder;
  FrameRun run(folder);
  // Four lines set straight into the log, drawn from y 490 in steps of 20, the first in the list
  // at the top.
  run.board.messageLog.lines = {u"oldest line", u"second line", u"third line", u"newest line"};
  run.RunUntil(1);
  const Canvas& frame = run.platform.Frame();
  ExpectShows(frame, {u"oldest line", 10, 490, kLogGreen});
  ExpectShows(frame, {u"second line", 10, 510, kLogGreen});
  ExpectShows(frame, {u"third line", 10, 530, kLogGreen});
  ExpectShows(frame, {u"newest line", 10, 550, kLogGreen});
}

TEST(InstructionsAndLog, ARollsLinesShowFromTheFrameAfterItsPress) {
  TestGameFolder folder;
  FrameRun run(folder);
  run.board.messageLog.lines = {u"oldest line", u"second line", u"third line", u"newest line"};
  // The roll clicked in frame 1 starts there with a countdown of 30, yet frame 1 still shows the
  // old newest line. The roll's own line reaches the bottom only in frame 2.
  run.ClickIn(1, kLeftButton, kRollPoint.x, kRollPoint.y);
  run.RunUntil(1);
  ASSERT_EQ(run.board.rollCountdown, 30) << "the roll started in frame 1";
  ExpectShows(run.platform.Frame(), {u"newest line", 10, 550, kLogGreen});
  run.RunUntil(2);
  ExpectShows(run.platform.Frame(), {u"Look at the icons to suggest events.", 10, 550, kLogGreen});
}

struct HelpPress {
  int x;
  int y;
  bool toggles;
};

void PrintTo(const HelpPress& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }

class HelpButtonBorders : public testing::TestWithParam<HelpPress> {};

// Twenty frames give the click at frame 1 time to be handled. A toggle shows as helpShown 1 and as
// the log's fourth line, which otherwise stays empty.
TEST_P(HelpButtonBorders, OnlyPressesStrictlyInsideToggle) {
  const HelpPress& p = GetParam();
  TestGameFolder folder;
  FrameRun run(folder);
  run.ClickIn(1, kLeftButton, p.x, p.y);
  run.RunUntil(20);
  EXPECT_EQ(run.board.helpShown, p.toggles ? 1 : 0);
  EXPECT_EQ(run.board.messageLog.lines[3],
            p.toggles ? u"Help text just displayed, click again to close" : u"");
}

// The top row and left column are drawn as part of the button but lie
// outside its area.
INSTANTIATE_TEST_SUITE_P(Presses, HelpButtonBorders,
                         testing::Values(HelpPress{580, 80, false}, HelpPress{580, 100, false},
                                         HelpPress{640, 80, false}, HelpPress{699, 119, true},
                                         HelpPress{581, 81, true}));

// Clicks at frames 1 and 3 open, then close, the help. The log moves up one line per message, so
// the opening message goes from y 550 to 530 above the closing one.
TEST(HelpButton, SecondClickBringsThePanelBackAndBothClicksAreLogged) {
  TestGameFolder folder;
  FrameRun run(folder);
  run.ClickIn(1, kLeftButton, kHelpPoint.x, kHelpPoint.y);
  run.ClickIn(3, kLeftButton, kHelpPoint.x, kHelpPoint.y);
  const Canvas& frame = run.platform.Frame();
  run.RunUntil(1);
  ExpectShows(frame, {u"Help text just displayed, click again to close", 10, 550, kLogGreen});
  run.RunUntil(3);
  EXPECT_EQ(run.board.helpShown, 0);
  EXPECT_EQ(HelpOnlyWhite(frame), 0);
  ExpectShows(frame, kPanelTexts[0]);
  ExpectShows(frame, {u"Help text just displayed, click again to close", 10, 530, kLogGreen});
  ExpectShows(frame, {u"Help text just closed, click again to open", 10, 550, kLogGreen});
}

// The roll clicked at frame 2 lands while the help is up, and the click at frame 40 brings the
// panel back.
TEST(HelpButton, RollWhileHelpIsShownShowsItsSnapshotAndCountsOnceThePanelIsBack) {
  TestGameFolder folder;
  FrameRun run(folder);
  run.ClickIn(1, kLeftButton, kHelpPoint.x, kHelpPoint.y);
  run.ClickIn(2, kLeftButton, kRollPoint.x, kRollPoint.y);
  run.ClickIn(40, kLeftButton, kHelpPoint.x, kHelpPoint.y);
  const Canvas& frame = run.platform.Frame();
  run.RunUntil(39);  // the roll has landed, the help text is still shown
  ASSERT_EQ(run.board.rollCountdown, 0);
  ASSERT_EQ(run.board.helpShown, 1);
  // (460,265): inside the panel's picture, on a row without help text.
  EXPECT_EQ(Rgb(frame.At(460, 265)), Rgb(kTestBackground));

  run.RunUntil(40);
  // 460,265 lies in chit 1's picture and 600,400 in chit 4's, and both are drawn on their normal
  // sides once the panel returns.
  EXPECT_EQ(Rgb(frame.At(460, 265)), Rgb(TestChitColour(1, ChitSide::Normal)));
  EXPECT_EQ(Rgb(frame.At(600, 400)), Rgb(TestChitColour(4, ChitSide::Normal)));
  // Seed 1's dice 4, 6, 6, 3 turn chits 3 and 4 (values 3 and 4) once.
  ExpectShows(frame, {u"Rotate 0        Rotate 0", 450, 205, kWhite});
  ExpectShows(frame, {u"Rotate 1        Rotate 1", 450, 475, kWhite});
}

}  // namespace
