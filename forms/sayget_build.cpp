// Building a form: adding GETs, their pictures, ranges and valid hooks.
#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "forms/sayget.h"
#include "forms/textconv.h"
#include "platform/text/console.h"

namespace forms {
namespace {

constexpr int kMaxByteArgument = 255;

// Whether the variable holds the alternative that a GET of `type` binds.
bool bindsType(const SayGetVariable& v, SayGetType type) {
  switch (type) {
    case SayGetType::Boolean: return std::holds_alternative<bool*>(v);
    case SayGetType::Byte: return std::holds_alternative<std::uint8_t*>(v);
    case SayGetType::Char: return std::holds_alternative<char*>(v);
    case SayGetType::Real: return std::holds_alternative<pc::Real48*>(v);
    case SayGetType::Word: return std::holds_alternative<std::uint16_t*>(v);
    case SayGetType::Integer: return std::holds_alternative<std::int16_t*>(v);
    case SayGetType::ShortInt: return std::holds_alternative<std::int8_t*>(v);
    case SayGetType::LongInt: return std::holds_alternative<std::int32_t*>(v);
    case SayGetType::Date:
    case SayGetType::Time:
    case SayGetType::String: return std::holds_alternative<SayGetString>(v);
  }
  // Reached only by a type value outside the enumeration; SayGetAdd then refuses the GET.
  return false;
}

// For a SayGetString only the text pointer is tested; its capacity plays no part.
bool holdsNull(const SayGetVariable& v) {
  return std::visit(
      [](const auto& p) {
        if constexpr (std::is_same_v<std::decay_t<decltype(p)>, SayGetString>) return p.text == nullptr;
        else return p == nullptr;
      },
      v);
}

// The width a whole-number GET takes when it is added with width 0.
int defaultWidth(SayGetType type) {
  switch (type) {
    case SayGetType::Byte: return 3;
    case SayGetType::Word: return 5;
    case SayGetType::Integer: return 6;
    case SayGetType::ShortInt: return 3;
    case SayGetType::LongInt: return 11;
    default: return 1;
  }
}

// "-" followed by width - 1 nines.
std::string negativeNines(int width) { return "-" + RepeatChar('9', width - 1); }

struct AutoRange {
  bool on = false;
  std::string low, high;
};

// The range a whole-number GET of this width gets when it is added.
AutoRange autoRange(SayGetType type, int width) {
  // A width missing here needs no range for a signed type, because its texts already fit: an
  // Integer of width 4 reaches only -999 to 9999.
  switch (type) {
    case SayGetType::Byte:
      if (width == 2) return {true, "0", "99"};
      if (width >= 3) return {true, "0", "255"};
      break;
    case SayGetType::Word:
      if (width >= 2 && width <= 4) return {true, "0", RepeatChar('9', width)};
      if (width >= 5) return {true, "0", "65535"};
      break;
    case SayGetType::Integer:
      // Five characters hold a sign and four digits, so the low bound is -9999; -32768 needs a
      // sixth.
      if (width == 5) return {true, negativeNines(5), "32767"};
      if (width >= 6) return {true, "-32768", "32767"};
      break;
    case SayGetType::ShortInt:
      if (width == 3) return {true, "-99", "127"};
      if (width >= 4) return {true, "-128", "127"};
      break;
    case SayGetType::LongInt:
      if (width == 10) return {true, negativeNines(10), "2147483647"};
      if (width >= 11) return {true, "-2147483648", "2147483647"};
      break;
    default: break;
  }
  return {};
}

// A real GET's picture: width '#' with '.' at position width - decimals. When the
// decimals leave no room for a digit before the point, there is no point.
std::string realPicture(int width, int decimals) {
  // Width 8 with 2 decimals puts the point at index 8 - 2 - 1 = 5, giving "#####.##". The test on
  // decimals keeps that index from going below 0.
  std::string picture = RepeatChar('#', width);
  if (decimals > 0 && decimals < width) picture.at(static_cast<std::size_t>(width - decimals - 1)) = '.';
  return picture;
}

// Width and picture of a new GET by its type (and its automatic range).
void shapeByType(SayGetField& get, int width, const SayGetForm& s) {
  // Reads the type, the decimals and, for a string, the bound variable, so SayGetAdd must fill
  // those in before calling it.
  switch (get.type) {
    case SayGetType::Byte:
    case SayGetType::Word:
    case SayGetType::Integer:
    case SayGetType::ShortInt:
    case SayGetType::LongInt: {
      get.width = width == 0 ? defaultWidth(get.type) : width;
      AutoRange r = autoRange(get.type, get.width);
      get.rangeOn = r.on;
      get.rangeLow = std::move(r.low);
      get.rangeHigh = std::move(r.high);
      break;
    }
    case SayGetType::Real:
      get.width = width;
      get.picture = realPicture(width, get.decimals);
      break;
    case SayGetType::String:
      // Width 0 takes the length the bound string has at this moment, cut to 255. The std::get
      // cannot fail, since SayGetAdd has already matched the variable to the type.
      get.width = width != 0 ? width
                             : static_cast<int>(std::min<std::size_t>(std::get<SayGetString>(get.variable).text->size(),
                                                                      kMaxByteArgument));
      break;
    case SayGetType::Date:
      // The year option is read once, here; changing it later leaves the picture and width of GETs
      // already added as they are.
      get.picture = s.SayGetFourDigitYear ? "99/99/9999" : "99/99/99";
      get.width = static_cast<int>(get.picture.size());
      break;
    case SayGetType::Time:
      get.picture = "99:99:99";
      get.width = 8;
      break;
    case SayGetType::Boolean:
    case SayGetType::Char: get.width = 1; break;
  }
}

// The pointer leads into the level's vector, so it holds only until the next GET is added or the
// level is cleared.
SayGetField* lastGet(SayGetForm& form) {
  std::vector<SayGetField>* gets = SayGetCurrentGets(form);
  return gets == nullptr || gets->empty() ? nullptr : &gets->back();
}

std::string rangeText(std::string_view text) { return std::string(text.substr(0, kSayGetRangeLength)); }

struct Limits {
  long double low, high;
  const char* lowText;
  const char* highText;
};

// The limits of a whole-number type, with the texts that replace a bound beyond them.
const Limits* limitsOf(SayGetType type) {
  static constexpr Limits kByte{0, 255, "0", "255"};
  static constexpr Limits kShortInt{-128, 127, "-128", "127"};
  static constexpr Limits kInteger{-32768, 32767, "-32768", "32767"};
  static constexpr Limits kWord{0, 65535, "0", "65535"};
  // The separators still fit a range text: "-2,147,483,648" has exactly 14 characters. The
  // automatic range writes the same limits without them.
  static constexpr Limits kLongInt{-2147483648.0L, 2147483647, "-2,147,483,648", "2,147,483,647"};
  switch (type) {
    case SayGetType::Byte: return &kByte;
    case SayGetType::ShortInt: return &kShortInt;
    case SayGetType::Integer: return &kInteger;
    case SayGetType::Word: return &kWord;
    case SayGetType::LongInt: return &kLongInt;
    default: return nullptr;
  }
}

}  // namespace

void SayGetAdd(SayGetForm& s, int x, int y, std::string_view prompt, SayGetVariable variable, SayGetType type,
               int width, int decimals) {
  // Checked before anything else, so a mismatched or null variable throws even when the level is
  // full.
  if (!bindsType(variable, type) || holdsNull(variable))
    throw std::invalid_argument("SayGetAdd: the variable does not match the GET's type");
  std::vector<SayGetField>* gets = SayGetCurrentGets(s);
  if (gets == nullptr) {
    SayText(s, x, y, "SayGet nesting limit exceeded");
    return;
  }
  if (gets->size() >= kSayGetMaxGets) {
    SayText(s, x, y, "Too many GETs");
    return;
  }
  // The GET is completed in a local record and appended last, so running out of memory leaves the
  // level's earlier GETs as they were.
  try {
    SayGetField get;
    get.prompt = std::string(prompt);
    get.row = y;
    get.column = x;
    get.type = type;
    get.variable = variable;
    get.decimals = std::clamp(decimals, 0, kMaxByteArgument);
    get.sayColor = s.sayColor;
    get.getColor = s.getColor;
    // At x = 5 the prompt "Age:" puts the input area at 9; a width of 3 then ends it at 11.
    get.inputStart = x + static_cast<int>(prompt.size());
    get.index = static_cast<int>(gets->size()) + 1;
    shapeByType(get, std::clamp(width, 0, kMaxByteArgument), s);
    get.inputEnd = get.inputStart + get.width - 1;
    gets->push_back(std::move(get));
  } catch (const std::bad_alloc&) {
    SayText(s, x, y, "Insufficient Memory");
    return;
  }
  const SayGetField& added = gets->back();
  SayGetShowField(s, added.index, false, false);
  // Leaves one column free behind the input area: an end at 11 puts the cursor at 13.
  if (added.inputEnd < pc::kScreenCols) pc::console().gotoXY(added.inputEnd + 2, y);
}

void SayGetPicture(SayGetForm& form, std::string_view p) {
  SayGetField* get = lastGet(form);
  if (get == nullptr || get->type == SayGetType::Date || get->type == SayGetType::Time || get->type == SayGetType::Real)
    return;
  // "@" alone names no function, and an empty picture would leave no input area.
  if (p.empty() || p == "@") return;
  p = p.substr(0, kMaxByteArgument);
  // Works on copies and stores them together at the end, where moving the string allocates
  // nothing; a failed allocation therefore leaves the old picture, input end and function letter
  // in step.
  try {
    std::string picture = get->picture;
    int inputEnd = get->inputEnd;
    std::uint8_t function = get->functionLetter;
    if (p.front() == '@') {
      // Index 1 exists because an empty picture and a lone "@" have already returned.
      const char f = p[1];
      const char upper = static_cast<char>(f >= 'a' && f <= 'z' ? f - 'a' + 'A' : f);
      // The fill covers the present input area, which an earlier picture may have resized, and
      // uses f in the case given: "@!" over columns 9 to 11 gives "!!!". K and E keep the picture
      // the GET had.
      if (upper != 'K' && upper != 'E') picture = RepeatChar(f, get->inputEnd - get->inputStart + 1);
      function = static_cast<std::uint8_t>(f);
      // A template starts at index 3, behind "@", the letter and one separator, and replaces the
      // fill: "@! AAAA" gives "AAAA", and an input start of 9 then ends at 12.
      if (p.size() > 3) {
        picture = std::string(p.substr(3));
        inputEnd = get->inputStart + static_cast<int>(picture.size()) - 1;
      }
    } else {
      picture = std::string(p);
      inputEnd = get->inputStart + static_cast<int>(picture.size()) - 1;
    }
    get->picture = std::move(picture);
    // Only the end of the input area follows the picture; the width of the value text stays as
    // SayGetAdd set it.
    get->inputEnd = inputEnd;
    get->functionLetter = function;
  } catch (const std::bad_alloc&) { SayText(form, get->column, get->row, "Insufficient Memory for picture statement"); }
}

void SayGetRange(SayGetForm& form, std::string_view low, std::string_view high) {
  SayGetField* get = lastGet(form);
  if (get == nullptr || get->type == SayGetType::Boolean || get->type == SayGetType::String) return;
  // Replaces the automatic range a whole-number GET received when it was added.
  get->rangeOn = true;
  get->rangeLow = rangeText(low);
  get->rangeHigh = rangeText(high);
  // Char, date, time and real GETs have no limits here and keep their texts as cut. For a Byte,
  // "-5" and "300" become "0" and "255", while "10" and "20" stay as given.
  if (const Limits* limits = limitsOf(get->type)) {
    if (TextToReal(get->rangeLow) < limits->low) get->rangeLow = limits->lowText;
    if (TextToReal(get->rangeHigh) > limits->high) get->rangeHigh = limits->highText;
  }
}

void SayGetValidHook(SayGetForm& form, SayGetHook hook) {
  if (form.level != 1) return;
  // The new hook replaces an earlier one, and an empty hook removes it.
  if (SayGetField* get = lastGet(form)) get->validHook = std::move(hook);
}

void SayGetClear(SayGetForm& form) {
  // Touches the current level only; the next GET added there gets index 1 again.
  if (std::vector<SayGetField>* gets = SayGetCurrentGets(form)) gets->clear();
}

}  // namespace forms
