// A whole form on the headless screen, compared with its golden picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "forms/sayget.h"
#include "platform/text/console.h"
#include "platform/text/headless/headless.h"
#include "platform/text/keyboard.h"
#include "platform/core/textscreen.h"
#include "platform/text/textsession.h"
#include "support/support.h"

namespace {

namespace fs = std::filesystem;
using forms::SayGetString;
using forms::SayGetType;

// Every type of GET in a text window that starts at column 3, row 2: SAY texts, two
// SAY colours, values drawn as GETs in the GET and the active colour, pictures with
// literals, values too wide for their GETs, and an input area that runs past column 80.
void drawForm(forms::SayGetForm& form) {
  pc::console().window(3, 2, 78, 24);
  forms::SayGetInit(form);
  forms::SayGetColors(form, 15, 1, 0, 7);

  static bool lorentz = true;
  static std::uint8_t spins = 5;
  static char nucleus = 'H';
  static std::string date = "12/24/91", time = "10:20:30", code = "AB1234", title = "o-dichlorobenzene";
  static pc::Real48 frequency = 300.13L, width = 12345.6L;
  static std::uint16_t points = 8192;
  static std::int16_t offset = -120;
  static std::int8_t shift = -5;
  static std::int32_t count = 123456789, big = 99999;

  forms::SayText(form, 2, 0, "Spin system");
  forms::SayGetAdd(form, 2, 3, "Lorentz plot (Y/N): ", &lorentz, SayGetType::Boolean, 0, 0);
  forms::SayGetAdd(form, 2, 4, "Spins: ", &spins, SayGetType::Byte, 0, 0);
  forms::SayGetAdd(form, 2, 5, "Nucleus: ", &nucleus, SayGetType::Char, 0, 0);
  forms::SayGetAdd(form, 2, 6, "Date: ", SayGetString{&date}, SayGetType::Date, 0, 0);
  forms::SayGetAdd(form, 2, 7, "Time: ", SayGetString{&time}, SayGetType::Time, 0, 0);
  forms::SayGetAdd(form, 2, 8, "Frequency: ", &frequency, SayGetType::Real, 10, 3);
  forms::SayGetAdd(form, 2, 9, "Width: ", &width, SayGetType::Real, 6, 2);
  forms::SayGetAdd(form, 2, 10, "Code: ", SayGetString{&code}, SayGetType::String, 7, 0);
  forms::SayGetPicture(form, "@! XX-XXXX");
  forms::SayGetColors(form, 14, 0, 15, 4);
  forms::SayGetAdd(form, 40, 3, "Points: ", &points, SayGetType::Word, 0, 0);
  forms::SayGetAdd(form, 40, 4, "Offset: ", &offset, SayGetType::Integer, 0, 0);
  forms::SayGetAdd(form, 40, 5, "Shift: ", &shift, SayGetType::ShortInt, 3, 0);
  forms::SayGetAdd(form, 40, 6, "Count: ", &count, SayGetType::LongInt, 0, 0);
  forms::SayGetAdd(form, 40, 7, "Big: ", &big, SayGetType::LongInt, 4, 0);
  forms::SayGetAdd(form, 60, 12, "Title: ", SayGetString{&title}, SayGetType::String, 0, 0);
  forms::SayText(form, 2, 14, "Alt+F2 marks a value");

  forms::SayGetShowField(form, 2, true, false);
  forms::SayGetActiveColor(form, 0, 3);
  forms::SayGetShowField(form, 6, true, true);
  forms::SayGetShowField(form, 8, true, false);  // the picture literal comes in
  forms::SayGetAdd(form, 2, 12, "", &spins, SayGetType::Byte, 2, 0);
}

TEST(SayGetScreen, FormOfEveryTypeMatchesItsGoldenPicture) {
  const testsupport::TempDir dir;
  const fs::path dump = dir.path() / "sayget.dump";
  {
    pc::TextSession session(std::make_unique<pc::HeadlessBackend>(pc::parseKeyScript(""), dump.string()));
    forms::SayGetForm form;
    drawForm(form);
  }
  const std::vector<testsupport::ScreenDump> dumps = testsupport::readDumps(dump);
  ASSERT_EQ(dumps.size(), 1u);
  // The SAY colours (white on blue, yellow on black), the GET colour and the active one.
  testsupport::expectGoldenPicture("tests/forms/golden/sayget_form.txt", dumps[0], {{1, 2, 80, 16}},
                                   {{0x07, '.'}, {0x1F, 's'}, {0x0E, 'y'}, {0x70, 'g'}, {0x30, 'a'}});
}

}  // namespace
