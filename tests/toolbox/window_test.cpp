// Windows over forms and desktops: what they show and what they put back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "forms/sayget.h"
#include "kittest.h"
#include "platform/text/console.h"
#include "toolbox/window.h"

namespace {

using namespace kittest;
using toolbox::FrameStyle;
using toolbox::Window;
using toolbox::WindowLayout;

// 'w' the window (black on cyan), 't' its text in yellow on cyan, 's' shadow, 'F' the
// form's SAY colour, 'G' its GET colour, 'b' the desktop.
const Legend kLegend = {{0x30, 'w'}, {0x3E, 't'}, {0x08, 's'}, {0x1F, 'F'}, {0x70, 'G'}, {0x71, 'b'}, {0x07, '.'}};

const WindowLayout kInfo{10, 4, 24, 5, true, FrameStyle::Single, 0x30, 0x30, " Info "};

// A SayGet form on the desktop: SAY texts and GETs in their own colours.
void drawForm(forms::SayGetForm& form) {
  drawDesktop();
  pc::console().window(1, 1, pc::kScreenCols, pc::kScreenRows);
  forms::SayGetInit(form);
  forms::SayGetColors(form, 15, 1, 0, 7);
  static std::uint8_t spins = 4;
  static std::string title = "o-dichlorobenzene";
  static pc::Real48 frequency = 300.13L;
  forms::SayText(form, 3, 3, " MAIN PARAMETERS ");
  forms::SayGetAdd(form, 3, 5, "Number of spins: ", &spins, forms::SayGetType::Byte, 2, 0);
  forms::SayGetAdd(form, 3, 6, "Title: ", forms::SayGetString{&title}, forms::SayGetType::String, 30, 0);
  forms::SayGetAdd(form, 3, 7, "Spectrometer frequency [MHz]: ", &frequency, forms::SayGetType::Real, 9, 3);
  for (int i = 1; i <= 3; ++i) forms::SayGetShowField(form, i, true, false);
}

class WindowTest : public KitTest {
 protected:
  forms::SayGetForm sayGet;
};

TEST_F(WindowTest, WindowOverASayGetFormPutsBackEveryCellAndAttribute) {
  open("");
  drawForm(sayGet);
  const Snapshot form = liveScreen();
  {
    Window w(kInfo);
    EXPECT_TRUE(sameCells(liveScreen(), form));  // created, not yet shown
    w.Activate();
    w.Text(2, 1, "Shown over the form", 0x3E);
    w.Text(2, 3, "cut at the frame: 0123456789");
    const Snapshot shown = liveScreen();
    // The window covers the GETs of rows 5 to 7; its shadow darkens what it falls on.
    EXPECT_EQ(textPicture(shown, {3, 3, 42, 10}),
              " MAIN PARAMETERS ███████████████████████\n"
              "███████┌──────── Info ────────┐█████████\n"
              "Number │ Shown over the form  │█████████\n"
              "Title: │                      │      ███\n"
              "Spectro│ cut at the frame: 012│ 300.130█\n"
              "███████└──────────────────────┘█████████\n"
              "████████████████████████████████████████\n"
              "████████████████████████████████████████");
    EXPECT_EQ(attrPicture(shown, {3, 3, 42, 10}, kLegend),
              "FFFFFFFFFFFFFFFFFbbbbbbbbbbbbbbbbbbbbbbb\n"
              "bbbbbbbwwwwwwwwwwwwwwwwwwwwwwwwbbbbbbbbb\n"
              "FFFFFFFwwtttttttttttttttttttwwwssbbbbbbb\n"
              "FFFFFFFwwwwwwwwwwwwwwwwwwwwwwwwssGGGGbbb\n"
              "FFFFFFFwwwwwwwwwwwwwwwwwwwwwwwwssGGGGGGb\n"
              "bbbbbbbwwwwwwwwwwwwwwwwwwwwwwwwssbbbbbbb\n"
              "bbbbbbbbbssssssssssssssssssssssssbbbbbbb\n"
              "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
    w.Remove();
    EXPECT_TRUE(sameCells(liveScreen(), form));
    EXPECT_FALSE(w.exists());
    w.Activate();
    EXPECT_EQ(w.error(), toolbox::KitError::NoWindow);
    EXPECT_TRUE(sameCells(liveScreen(), form));

    // A window left shown when it goes out of scope is removed.
    Window again(kInfo);
    again.Activate();
  }
  EXPECT_TRUE(sameCells(liveScreen(), form));
}

// The logo's way: shown, hidden while the desktop is drawn, shown again on top.
TEST_F(WindowTest, HiddenWindowComesBackAsItWasOverANewBeneath) {
  open("");
  pc::screen().fillRect(1, 1, 80, 25, {' ', 0x07});
  const Snapshot blank = liveScreen();
  Window w(kInfo);
  w.Text(2, 1, "written before shown");
  w.Activate();
  const Snapshot shown = liveScreen();
  w.Hide();
  EXPECT_TRUE(sameCells(liveScreen(), blank));
  EXPECT_TRUE(w.exists());
  EXPECT_FALSE(w.shown());
  w.Text(2, 2, "and while hidden");
  drawDesktop();
  const Snapshot desktop = liveScreen();
  w.Activate();
  const Snapshot again = liveScreen();
  EXPECT_EQ(textPicture(again, {10, 4, 33, 8}),
            "┌──────── Info ────────┐\n"
            "│ written before shown │\n"
            "│ and while hidden     │\n"
            "│                      │\n"
            "└──────────────────────┘");
  EXPECT_EQ(textPicture(again, {10, 4, 33, 4}), textPicture(shown, {10, 4, 33, 4}));
  // The shadow now darkens the desktop's blocks.
  EXPECT_EQ(textPicture(again, {34, 5, 35, 5}), "██");
  EXPECT_EQ(attrPicture(again, {34, 5, 35, 5}, kLegend), "ss");
  w.Remove();
  EXPECT_TRUE(sameCells(liveScreen(), desktop));
}

TEST_F(WindowTest, EverythingStaysInsideTheInteriorAndTheScreen) {
  open("");
  drawDesktop();
  const Snapshot desktop = liveScreen();
  // Past the right edge and the bottom: clipped, nothing wraps into other rows.
  Window w(WindowLayout{70, 22, 20, 6, true, FrameStyle::Double, 0x30, 0x30, ""});
  w.Activate();
  w.Text(1, 1, "0123456789ABCDEFGHIJ");
  w.Text(-3, 2, "....xy");
  w.Text(1, 0, "above");
  w.Text(1, 5, "below");
  w.Text(30, 1, "right of it");
  const Snapshot shown = liveScreen();
  EXPECT_EQ(textPicture(shown, {69, 21, 80, 25}),
            "████████████\n"
            "█╔══════════\n"
            "█║0123456789\n"
            "█║xy        \n"
            "N║          ");
  for (int row = 1; row <= 20; ++row)
    EXPECT_EQ(textPicture(shown, {1, row, 80, row}), textPicture(desktop, {1, row, 80, row})) << row;
  EXPECT_EQ(textPicture(shown, {1, 22, 68, 25}), textPicture(desktop, {1, 22, 68, 25}));
  w.Remove();
  EXPECT_TRUE(sameCells(liveScreen(), desktop));

  const Window none;
  EXPECT_FALSE(none.exists());
  Window tiny(WindowLayout{1, 1, 1, 1, false, FrameStyle::Single, 0x30, 0x30, ""});
  EXPECT_EQ(tiny.layout().width, 3);
  EXPECT_EQ(tiny.interiorWidth(), 1);
}

}  // namespace
