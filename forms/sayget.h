// SayGet: text-mode data-entry forms.
//
// A form is built from SAY texts (plain labels) and GETs: a prompt followed by an
// input area bound to one typed program variable, optionally narrowed by a picture (a
// mask of one character per input position) and by a range. The READ that edits a form
// builds on the records and routines here.
//
// Positions: x is the column and comes first, y the row, both from 1 and relative to
// the top-left corner of the console's text window. Cells are written as video memory
// was: an input area past column 80 runs on at the next row, and what falls outside the
// screen's cells is dropped.
//
// The caller owns a SayGetForm, which holds everything SayGet keeps: the options, the
// key hooks, the GETs of each level and how the last READ ended; every routine that
// uses them takes it. The form stays where it is while it holds GETs (their hooks may
// point at it).
//
// Levels: the GETs live on the current level (1 while a program builds its forms). A
// hook called during a READ runs one level higher, so it can build and read a form of
// its own; levels 1 and 2 hold GETs, at most 128 each.
//
// Messages: a GET that cannot be added, or a picture that cannot be attached, is
// reported with SayText at the GET's position ("SayGet nesting limit exceeded", "Too
// many GETs", "Insufficient Memory", "Insufficient Memory for picture statement"),
// without a wait; the caller is not told. A following SayGetPicture, SayGetRange or
// SayGetValidHook then applies to the previous GET of the level.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "forms/functionkey.h"
#include "platform/core/real48.h"
#include "platform/core/textscreen.h"

namespace forms {

// The type code of a GET and of the variable it is bound to.
enum class SayGetType : std::uint8_t {
  Boolean = 0,
  Byte = 1,
  Char = 2,
  Date = 3,  // a string holding MM/DD/YY, or MM/DD/YYYY with SayGetFourDigitYear
  Time = 4,  // a string holding HH:MM:SS
  Real = 5,
  String = 6,
  Word = 7,
  Integer = 8,
  ShortInt = 9,
  LongInt = 10,
};

// A string variable with its declared capacity: a value stored into it is cut to that
// many characters (at most 255).
struct SayGetString {
  std::string* text = nullptr;
  int capacity = 255;
};

// The variable a GET is bound to. Byte is std::uint8_t, Char char, Word std::uint16_t,
// Integer std::int16_t, ShortInt std::int8_t, LongInt std::int32_t, Real pc::Real48;
// Date, Time and String bind a SayGetString.
using SayGetVariable = std::variant<bool*, std::uint8_t*, char*, pc::Real48*, std::uint16_t*, std::int16_t*,
                                    std::int8_t*, std::int32_t*, SayGetString>;

// A procedure without arguments: a valid hook or a key hook. Empty: none.
using SayGetHook = std::function<void()>;

constexpr std::uint8_t kSayGetNoFunction = 255;
constexpr int kSayGetMaxGets = 128;
constexpr int kSayGetTableLevels = 2;
constexpr int kSayGetRangeLength = 14;

// One GET.
struct SayGetField {
  std::string prompt;
  std::string picture;                              // empty: no picture
  std::uint8_t functionLetter = kSayGetNoFunction;  // 'K', 'E', '!', 'A', ... as given
  std::uint8_t sayColor = 0;                        // prompt, and the value outside READ
  std::uint8_t getColor = 0;                        // the value during READ
  int row = 0;                                      // y of the prompt
  int column = 0;                                   // x of the prompt
  int inputStart = 0;                               // column + length of the prompt
  SayGetVariable variable;
  int inputEnd = 0;  // inputStart + width - 1, or inputStart + picture length - 1
  int decimals = 0;  // of a real; on a string GET non-zero asks READ to trim the value
  bool rangeOn = false;
  std::string rangeLow;   // at most 14 characters; for a char GET the allowed characters
  std::string rangeHigh;  // at most 14 characters
  SayGetType type = SayGetType::Boolean;
  SayGetHook validHook;  // called when the user leaves the GET
  int index = 0;         // position in its level, 1..128
  int width = 0;         // characters of the value text
};

// The GETs of one level, in the order they were added.
struct SayGetLevel {
  std::vector<SayGetField> gets;
};

// One owner's SayGet; SayGetInit sets the values given here.
struct SayGetForm {
  std::uint8_t sayColor = 7;     // new GETs' prompt and value, and SayText
  std::uint8_t getColor = 112;   // new GETs' value during READ
  std::uint8_t activeColor = 0;  // the GET being edited; 0: its own GET colour
  char yesChar = 'Y';
  char noChar = 'N';
  bool autoSkip = true;                                // typing past a GET's last position moves to the next GET
  bool escapeEnds = false;                             // Esc ends READ
  bool repaint = true;                                 // after READ the input areas get their SAY colour back
  int messageRow = 1;                                  // screen row of the range message
  bool SayGetOverwrite = true;                         // typed characters overwrite; off: they are inserted
  int SayGetLastKey = 0;                               // last key code read by the field editor
  int SayGetExitState = 0;                             // how the last READ ended
  int SayGetCurrentGet = 0;                            // index of the GET whose hook runs
  std::string* SayGetEditBuffer = nullptr;             // the edit buffer while a hook runs
  bool SayGetValidResult = false;                      // set by a valid hook: true accepts the GET
  bool SayGetFourDigitYear = false;                    // date GETs take "99/99/9999"
  std::array<SayGetHook, kFunctionKeyCount> keyHooks;  // hook k at [k - 1]
  int level = 1;
  std::array<SayGetLevel, kSayGetTableLevels> levels;
  pc::CursorShape savedCursorShape;  // at start-up, put back at program end
  int exitToken = 0;                 // the exit procedure that puts it back
};

// The GETs of the current level; null above level 2 (those levels never hold GETs).
std::vector<SayGetField>* SayGetCurrentGets(SayGetForm& form);

// ---- Start-up, options, signals ----

// Sets every state value to its initial one, saves the cursor shape and arranges for
// it to be put back when the program ends (SayGetExitProc).
void SayGetInit(SayGetForm& form);
void SayGetColors(SayGetForm& form, int sayFg, int sayBg, int getFg, int getBg);
// (0, 0) makes each GET use its own GET colour again.
void SayGetActiveColor(SayGetForm& form, int fg, int bg);
void SayGetAutoSkipOn(SayGetForm& form);
void SayGetAutoSkipOff(SayGetForm& form);
void SayGetEscapeOn(SayGetForm& form);
void SayGetEscapeOff(SayGetForm& form);
void SayGetRepaintOn(SayGetForm& form);
void SayGetRepaintOff(SayGetForm& form);
// Row <= 25 is stored (READ takes 0 as 1); a larger row is ignored.
void SayGetMessageRow(SayGetForm& form, int row);
// Key hook k (1..40) := hook; an empty hook removes it; other k: nothing.
void SayGetKeyHook(SayGetForm& form, int k, SayGetHook hook);
// The cursor shape of the current mode: overwrite 6..7, insert 4..7 on a colour
// screen, 12..13 and 7..13 on a monochrome one.
void SetEditCursor(const SayGetForm& form);
// The signal for a refused key or value: the speaker is stopped, no tone is made.
void SayGetErrorSignal();

// ---- Building a form ----

// Writes text at (x, y) in the SAY colour (y 0 is taken as 1); the cursor then goes to
// (x + length + 1, y) when that lies in the window.
void SayText(const SayGetForm& form, int x, int y, std::string_view text);
// Adds one GET at the current level and draws it. Width and decimals are limited to
// 0..255; width 0 takes the type's default. `variable` must hold the alternative of
// `type` (std::invalid_argument otherwise).
void SayGetAdd(SayGetForm& form, int x, int y, std::string_view prompt, SayGetVariable variable, SayGetType type,
               int width, int decimals);
// Attaches a picture to the last GET of the level (not to date, time or real GETs).
// "@f" names the picture function f and, unless f is K or E (in either case), fills the
// input area with f; "@f template" takes the template as the picture.
void SayGetPicture(SayGetForm& form, std::string_view picture);
// Attaches a range (each text cut to 14 characters) to the last GET of the level (not
// to boolean or string GETs); bounds beyond a whole-number type's limits are replaced
// by the limits.
void SayGetRange(SayGetForm& form, std::string_view low, std::string_view high);
// The last GET's valid hook, only at level 1 and when the level holds a GET.
void SayGetValidHook(SayGetForm& form, SayGetHook hook);
// Frees every GET of the current level.
void SayGetClear(SayGetForm& form);

// ---- Drawing ----

// True for the picture characters ! # 9 A L X Y a x; every other picture character is
// a literal, shown in place and skipped by the cursor.
bool IsPictureChar(char c);
// Puts the picture's literals into text at their positions (as far as text reaches).
void PutPictureLiterals(std::string& text, const std::string& picture);
// Whether a picture position takes the typed character c: '9' digits and blank, '#'
// digits, blank, '-' and '.', 'A' and 'a' letters, 'L' the boolean input characters
// F N T Y f n t y, 'Y' N Y n y, '!', 'X' and 'x' anything, a literal nothing. ('!', 'A'
// and 'Y' also make the character upper case; the editor does that.)
bool PictureAccepts(char pictureChar, char c);
// The value text of a GET in `width` characters: numbers right-aligned, a real in fixed
// point with the GET's decimals, a boolean's Yes or No character, a char itself; a
// string, date or time over blanks with the picture literals put in, cut to the width.
// A text longer than the width becomes width '*'.
std::string SayGetValueText(const SayGetForm& form, const SayGetField& get, int width);
// Draws GET `index` (1-based) of the current level. asGet false: prompt and value in
// the SAY colour; asGet true: the value only, in the active colour when `active` is
// asked for and one is set, else in the GET colour.
void SayGetShowField(SayGetForm& form, int index, bool asGet, bool active);

// ---- Screen layer: positions relative to the text window, cells of pc::screen() ----

void VideoWriteText(std::string_view text, int row, int col, std::uint8_t attr);
void VideoSetAttr(int count, int row, int col, std::uint8_t attr);
// The 80 cells of screen row `row` (not relative to the window), and putting them back.
pc::CellRect VideoSaveCells(int row);
void VideoRestoreCells(const pc::CellRect& cells);

}  // namespace forms
