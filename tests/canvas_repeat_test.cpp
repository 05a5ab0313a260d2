// The canvas holds back calls that repeat the last read frame's. Each case
// draws a few frames, reading the pixels after each, on such a canvas and on
// one that draws every call at once; the pixels must agree after every
// frame, and the version must move exactly in the frames marked as drawn.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/canvas.h"

namespace {

constexpr Pixel kRed = PackPixel(255, 0, 0);
constexpr Pixel kBlue = PackPixel(0, 0, 255);

// A picture of one colour throughout; two made at the same size differ only in their pixels, which
// the replacement case relies on.
Image Solid(int w, int h, Pixel p) {
  Image image = MakeBlankImage(w, h);
  image.pixels.assign(image.pixels.size(), p);
  return image;
}

// The pictures a case draws, one set for each canvas (a grab writes into them).
struct Pictures {
  Image red = Solid(3, 2, kRed);
  Image blue = Solid(2, 3, kBlue);
  Image slot = Solid(3, 2, kRed);  // overwritten by a case...
  Image blueLikeSlot = Solid(3, 2, kBlue);  // ...with this, same size: only the generation tells

  // Target of the grab case: blank until grabbed into, then drawn at row 12.
  Image snap = MakeBlankImage(4, 3);
};

using Frame = std::function<void(Canvas&, Pictures&)>;

// drawn[i] says whether frame i must move the held canvas's version; it needs an entry for every
// frame, since the test indexes it by frame.
struct RepeatCase {
  const char* name;
  std::vector<Frame> frames;
  std::vector<bool> drawn;
};

// Lets gtest name each parameter by its case name rather than by its bytes.
void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

// A board-like frame: cleared, a picture, shapes and text in a colour.
Frame Board(int red = 200, double rotation = 0, const std::u16string& text = u"A") {
  // Captures by value, so each returned frame keeps its own colour, turn and text after Board
  // returns.
  return [=](Canvas& c, Pictures& p) {
    c.ClearFrame();
    c.SetDrawColour(255, 255, 255);
    c.SetDrawRotation(rotation);
    c.DrawImageAt(p.red, 1, 1);
    c.SetDrawRotation(0);
    c.SetDrawColour(red, 40, 40);
    c.FillRect(5, 0, 3, 2);
    c.DrawLineSegment(0, 5, 9, 5, 1);
    c.FillOval(6, 3, 3, 3);
    c.DrawTextAt(text, 0, 6);
  };
}

// Runs both as one frame: no read comes between them, so the canvas weighs them together against
// the last read frame.
Frame Then(Frame first, Frame second) {
  return [=](Canvas& c, Pictures& p) {
    first(c, p);
    second(c, p);
  };
}

// A read in the middle of a frame, its value thrown away; the case that uses it expects both of
// its identical frames to draw, so a mid-frame read must change what later calls are compared
// against.
const Frame kReadMidFrame = [](Canvas& c, Pictures&) { (void)c.At(0, 0); };

class CanvasRepeat : public testing::TestWithParam<RepeatCase> {};

TEST_P(CanvasRepeat, HeldBackFramesShowWhatDrawingEveryCallShows) {
  const RepeatCase& k = GetParam();
  Canvas held(10, 22);
  Canvas every(10, 22);
  // The reference canvas, drawing every call at once with nothing held back.
  every.DrawEveryCall();
  // Each canvas gets its own pictures: a grab writes into them, and a shared set would let one
  // canvas's grab feed the other's draws.
  Pictures heldPictures;
  Pictures everyPictures;
  for (std::size_t i = 0; i < k.frames.size(); ++i) {
    // Taken before the frame; the table says in which frames the held canvas must change it.
    const std::uint64_t before = held.Version();
    k.frames[i](held, heldPictures);
    k.frames[i](every, everyPictures);
    // Pixels() is the read that ends each frame on both canvases; ASSERT stops at the first frame
    // whose pixels differ.
    ASSERT_EQ(held.Pixels(), every.Pixels()) << k.name << ", frame " << i + 1;
    EXPECT_EQ(held.Version() != before, k.drawn[i]) << k.name << ", frame " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CanvasRepeat,
    testing::Values(
        RepeatCase{"the same frame again", {Board(), Board(), Board()}, {true, false, false}},
        RepeatCase{"a colour differs", {Board(200), Board(201), Board(201)}, {true, true, false}},
        RepeatCase{"only green or only blue differs",
                   {[](Canvas& c, Pictures&) { c.SetDrawColour(9, 9, 9); c.FillRect(0, 0, 2, 2); },
                    [](Canvas& c, Pictures&) { c.SetDrawColour(9, 10, 9); c.FillRect(0, 0, 2, 2); },
                    [](Canvas& c, Pictures&) { c.SetDrawColour(9, 10, 10); c.FillRect(0, 0, 2, 2); }},
                   {true, true, true}},
        RepeatCase{"a turn differs", {Board(200, 0), Board(200, 90), Board(200, 0)}, {true, true, true}},
        RepeatCase{"a text differs in one character",
                   {Board(200, 0, u"AB"), Board(200, 0, u"AC")},
                   {true, true}},
        RepeatCase{"a place or a size differs",
                   {[](Canvas& c, Pictures&) { c.FillRect(1, 1, 2, 2); },
                    [](Canvas& c, Pictures&) { c.FillRect(2, 1, 2, 2); },
                    [](Canvas& c, Pictures&) { c.FillRect(2, 2, 2, 2); },
                    [](Canvas& c, Pictures&) { c.FillRect(2, 2, 3, 2); },
                    [](Canvas& c, Pictures&) { c.FillRect(2, 2, 3, 3); },
                    [](Canvas& c, Pictures&) { c.FillOval(2, 2, 3, 3); }},
                   {true, true, true, true, true, true}},
        RepeatCase{"a longer frame, then the first again",
                   {Board(), Then(Board(), [](Canvas& c, Pictures& p) { c.DrawImageAt(p.blue, 7, 7); }),
                    Board()},
                   {true, true, true}},
        RepeatCase{"a picture replaced at the same place",
                   {[](Canvas& c, Pictures& p) { c.DrawImageAt(p.slot, 0, 0); },
                    [](Canvas& c, Pictures& p) {
                      // After the copy, slot is the same object at the same size with new pixels,
                      // so only a change the picture itself records can make this frame draw; the
                      // third frame repeats it and is held back.
                      p.slot = p.blueLikeSlot;
                      c.DrawImageAt(p.slot, 0, 0);
                    },
                    [](Canvas& c, Pictures& p) { c.DrawImageAt(p.slot, 0, 0); }},
                   {true, true, false}},
        RepeatCase{"a picture's handle moved",
                   {[](Canvas& c, Pictures& p) { c.DrawImageAt(p.red, 4, 4); },
                    [](Canvas& c, Pictures& p) {
                      // Pixels and place stay the same and only the handle moves, yet the frame
                      // must draw.
                      CentreImageHandle(p.red);
                      c.DrawImageAt(p.red, 4, 4);
                    },
                    [](Canvas& c, Pictures& p) {
                      // One handle coordinate changing on its own must also count as a different
                      // frame.
                      p.red.handleY = 0.0;  // up only
                      c.DrawImageAt(p.red, 4, 4);
                    }},
                   {true, true, true}},
        RepeatCase{"a grab renews the picture it writes",
                   {Then(Board(), [](Canvas& c, Pictures& p) { c.DrawImageAt(p.snap, 0, 12); }),
                    [](Canvas& c, Pictures& p) { c.GrabFrameRegion(p.snap, 0, 0); },
                    Then(Board(), [](Canvas& c, Pictures& p) { c.DrawImageAt(p.snap, 0, 12); })},
                   {true, false, true}},
        RepeatCase{"read in the middle of every frame",
                   {Then(Board(), Then(kReadMidFrame, Board(90))), Then(Board(), Then(kReadMidFrame, Board(90)))},
                   {true, true}},
        RepeatCase{"never cleared, the same line drawn over itself",
                   {[](Canvas& c, Pictures&) { c.DrawTextAt(u"PRESS", 0, 0); },
                    [](Canvas& c, Pictures&) { c.DrawTextAt(u"PRESS", 0, 0); },
                    [](Canvas& c, Pictures&) {
                      // The same text at the same place in a new colour must draw even on a frame
                      // never cleared, while the identical second frame is held back.
                      c.SetDrawColour(0, 0, 255);
                      c.DrawTextAt(u"PRESS", 0, 0);
                    }},
                   {true, false, true}},
        RepeatCase{"nothing drawn between reads", {Board(), [](Canvas&, Pictures&) {}, Board()},
                   {true, false, false}},
        RepeatCase{"the colour at the start of a frame carries over",
                   {[](Canvas& c, Pictures&) { c.FillRect(0, 0, 2, 2); },
                    [](Canvas& c, Pictures&) {
                      // A colour set after the frame's last call still matters: frame 3 starts in
                      // 9,9,9, so its otherwise identical FillRect must draw.
                      c.FillRect(0, 0, 2, 2);
                      c.SetDrawColour(9, 9, 9);
                    },
                    [](Canvas& c, Pictures&) { c.FillRect(0, 0, 2, 2); }},
                   {true, false, true}}));

// Each temporary is read back before the next exists, so a second picture, even at the first one's
// address, must not be taken for a repeat.
TEST(CanvasRepeat, ATemporaryPictureIsDrawnWhileItLives) {
  Canvas c(4, 4);
  c.DrawImageAt(Solid(2, 2, kRed), 1, 1);
  EXPECT_EQ(c.At(1, 1), kRed);
  c.DrawImageAt(Solid(2, 2, kBlue), 1, 1);  // a new picture, maybe where the last one was
  EXPECT_EQ(c.At(2, 2), kBlue);
}

}  // namespace
