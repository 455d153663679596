// Checking and storing a GET's text: dates, times, ranges and the store table.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/sayget_read.h"
#include "forms/sayget_visit.h"
#include "forms/textconv.h"

namespace forms {

namespace {

// Up to n characters of s from position `at` (0-based); none beyond its end.
std::string mid(const std::string& s, std::size_t at, std::size_t n) {
  // The test against the size comes first because substr throws when its start lies beyond the
  // end, so short or unfinished text yields an empty part instead.
  return at < s.size() ? s.substr(at, n) : std::string();
}

// A date or time rearranged so that its number grows with it: YYMMDD (YYYYMMDD), HHMMSS.
std::string rangeKey(SayGetType type, const std::string& s) {
  // With ten or more characters the year is read as four digits: "03/15/98" gives 980315 and
  // "03/15/1998" gives 19980315. A bound therefore has to be written with the same year length as
  // the buffer to compare sensibly.
  if (type == SayGetType::Date) return mid(s, 6, s.size() >= 10 ? 4 : 2) + mid(s, 0, 2) + mid(s, 3, 2);
  if (type == SayGetType::Time) return mid(s, 0, 2) + mid(s, 3, 2) + mid(s, 6, 2);
  return s;
}

struct WholeLimits {
  long double low, high;
};

// The limits of a whole-number type; none for the other types.
bool wholeLimits(SayGetType type, WholeLimits& out) {
  // When the result is false, out is left unset, so a caller may read it only after true.
  switch (type) {
    case SayGetType::Byte: out = {0, 255}; return true;
    case SayGetType::ShortInt: out = {-128, 127}; return true;
    case SayGetType::Integer: out = {-32768, 32767}; return true;
    case SayGetType::Word: out = {0, 65535}; return true;
    case SayGetType::LongInt: out = {-2147483648.0L, 2147483647}; return true;
    default: return false;
  }
}

template <typename T>
T& variableOf(const SayGetField& get) {
  // std::get throws std::bad_variant_access if the variant holds another pointer type, so T has to
  // match what the GET was added with.
  return *std::get<T*>(get.variable);
}

void storeString(const SayGetField& get, const std::string& text) {
  // The text is cut to the capacity, itself held to 0 to 255: with capacity 5, "ABCDEFG" is stored
  // as "ABCDE".
  const SayGetString& var = std::get<SayGetString>(get.variable);
  *var.text = text.substr(0, std::size_t(std::clamp(var.capacity, 0, 255)));
}

}  // namespace

bool ValidDate(const std::string& buffer) {
  // A date left blank, with or without its slashes, is valid, and so is an empty buffer.
  if (std::all_of(buffer.begin(), buffer.end(), [](char c) { return c == ' ' || c == '/'; })) return true;
  const std::string month = mid(buffer, 0, 2), day = mid(buffer, 3, 2);
  // In the ten-character form the last two year digits start at offset 8, otherwise at 6.
  const std::string year = mid(buffer, buffer.size() >= 10 ? 8 : 6, 2);
  // A date with a part missing is refused without the error signal, which is given here only for a
  // wrong month or day.
  for (const std::string* part : {&month, &day, &year})
    if (TrimLeft(*part).empty()) return false;
  const bool leap = TextToInteger(year) % 4 == 0;
  const bool thirtyDays = month == "04" || month == "06" || month == "09" || month == "11";
  // The parts are compared as two-character text. A blank sorts before '0', so " 5" is below "01"
  // and is refused, while "05" passes. In year 23, 23 % 4 is 3, so "02" with "29" fails.
  if (month < "01" || month > "12" || day < "01" || day > "31" || (month == "02" && day > "29") ||
      (thirtyDays && day > "30") || (!leap && month == "02" && day > "28")) {
    SayGetErrorSignal();
    return false;
  }
  return true;
}

bool ValidTime(std::string& buffer) {
  // The blanks are filled in the caller's text, and the field editor redraws when it sees the
  // change. Minutes typed as "6 " become "60" and then fail the test below.
  for (std::size_t i = 0; i < buffer.size() && i < 8; ++i)
    if (buffer[i] == ' ') buffer[i] = '0';
  return !(mid(buffer, 3, 2) > "59" || mid(buffer, 6, 2) > "59");
}

bool SayGetInRange(const SayGetField& get, const std::string& buffer) {
  if (!get.rangeOn) return true;
  // For a character GET, rangeLow is a set of allowed characters, not a lower bound, and rangeHigh
  // is not looked at.
  if (get.type == SayGetType::Char) return !buffer.empty() && get.rangeLow.find(buffer[0]) != std::string::npos;
  // Both bounds go through the same key as the value, and both are inclusive.
  const long double value = TextToReal(rangeKey(get.type, buffer));
  return TextToReal(rangeKey(get.type, get.rangeLow)) <= value &&
         value <= TextToReal(rangeKey(get.type, get.rangeHigh));
}

// The field editor calls this for Ctrl-Q, and a failure leaves the variable as it was. Byte text
// "300" fails here, while leaving the GET the ordinary way would clamp it to 255 in SayGetStore.
bool SayGetPassesChecks(const SayGetField& get, const std::string& buffer) {
  WholeLimits limits;
  if (wholeLimits(get.type, limits)) {
    const long double v = TextToReal(buffer);
    if (v < limits.low || v > limits.high) return false;
  }
  if (!SayGetInRange(get, buffer)) return false;
  if (get.type == SayGetType::Date) return ValidDate(buffer);
  if (get.type == SayGetType::Time) {
    // ValidTime writes into its argument, so it works on a copy and the buffer stays as typed.
    std::string time = buffer;
    return ValidTime(time);
  }
  return true;
}

void SayGetStore(const SayGetField& get, const std::string& buffer) {
  const char first = buffer.empty() ? ' ' : buffer[0];
  switch (get.type) {
    case SayGetType::Boolean: {
      // Upper case first, so both cases work. A character outside blank, F, N, T and Y leaves the
      // variable unchanged.
      const char c = first >= 'a' && first <= 'z' ? char(first - 'a' + 'A') : first;
      if (c == ' ' || c == 'F' || c == 'N') variableOf<bool>(get) = false;
      if (c == 'T' || c == 'Y') variableOf<bool>(get) = true;
      break;
    }
    case SayGetType::Byte:
      // Clamping before the narrowing cast keeps 300 from wrapping to 44.
      variableOf<std::uint8_t>(get) = std::uint8_t(std::clamp<std::int32_t>(TextToLongint(buffer), 0, 255));
      break;
    case SayGetType::ShortInt:
      variableOf<std::int8_t>(get) = std::int8_t(std::clamp<std::int32_t>(TextToLongint(buffer), -128, 127));
      break;
    case SayGetType::Char: variableOf<char>(get) = first; break;
    case SayGetType::Integer: variableOf<std::int16_t>(get) = TextToInteger(buffer); break;
    case SayGetType::Word: variableOf<std::uint16_t>(get) = TextToWord(buffer); break;
    case SayGetType::LongInt: variableOf<std::int32_t>(get) = TextToLongint(buffer); break;
    case SayGetType::Real: variableOf<pc::Real48>(get) = TextToReal(buffer); break;
    // For a string GET a non-zero decimals is a flag that has the text trimmed at both ends before
    // it is stored.
    case SayGetType::String: storeString(get, get.decimals != 0 ? TrimLeft(TrimRight(buffer)) : buffer); break;
    case SayGetType::Date:
    case SayGetType::Time: storeString(get, buffer); break;
  }
}

}  // namespace forms
