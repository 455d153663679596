#include "plot/hpgl.h"
#include "plot/hpgl_detail.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace plot {

namespace {

constexpr std::size_t kConvertedLimit = 80;  // converted text of HPTEXTCONV
constexpr std::size_t kLabelLimit = 76;      // label text: "LB", text, CR, ETX fit 80 bytes

// The piece that stands for one character in the plotter's character set: umlauts are
// the base letter and the diaeresis of the alternate set (shift out, shift in).
std::string_view piece(unsigned char ch, std::uint8_t charSet) {
  if (charSet > 1) return {};
  switch (ch) {
    case 0x84: return "a\x0E}\x0F";
    case 0x94: return "o\x0E}\x0F";
    case 0x81: return "u\x0E}\x0F";
    case 0x8E: return "A\x0E{\x0F";
    case 0x99: return "O\x0E{\x0F";
    case 0x9A: return "U\x0E{\x0F";
    case 0xE1: return "ss";
    default: return {};
  }
}

// Converts character by character; a piece that does not fit in `limit` bytes ends the
// text, so a cut never falls between a shift out and its shift in.
HpglText convert(std::uint8_t charSet, std::string_view text, std::size_t limit) {
  HpglText out;
  for (char ch : text) {
    if (out.count + 1 >= 80) break;
    const auto c = static_cast<unsigned char>(ch);
    std::string_view p = piece(c, charSet);
    if (p.empty()) p = std::string_view(&ch, 1);
    if (out.converted.size() + p.size() > limit) break;
    out.converted += p;
    out.count += 1;
    if (c == 0xE1 && charSet <= 1) out.count += 1;
    if (c == 13 || c == 10) out.count -= 1;
  }
  return out;
}

struct Offset {
  double dx = 0, dy = 0;  // mm
};

// Offset of the label's start from the reference point for a label origin, n cells long.
Offset labelOffset(std::uint8_t origin, int n, double w, double h) {
  const double length = 1.5 * n - 0.5;
  Offset o;
  switch (origin) {
    case 4:
    case 5:
    case 6:
    case 14:
    case 15:
    case 16: o.dx = -length * w / 2; break;
    case 7:
    case 8:
    case 9: o.dx = -length * w; break;
    case 11:
    case 12:
    case 13: o.dx = 0.5 * w; break;
    case 17:
    case 18:
    case 19: o.dx = -1.5 * n * w; break;
    default: break;
  }
  switch (origin) {
    case 2:
    case 5:
    case 8:
    case 12:
    case 15:
    case 18: o.dy = -0.5 * h; break;
    case 3:
    case 6:
    case 9: o.dy = -h; break;
    case 11:
    case 14:
    case 17: o.dy = 0.5 * h; break;
    case 13:
    case 16:
    case 19: o.dy = -1.5 * h; break;
    default: break;
  }
  return o;
}

}  // namespace

HpglText HPTEXTCONV(std::uint8_t charSet, std::string_view text) { return convert(charSet, text, kConvertedLimit); }

void HPCHARSIZE(HpglWriter& w, double width, double height, double direction, double slant, std::uint8_t origin) {
  using hpgl::F;
  w.error = {};
  w.labelOrigin = origin;
  w.direction = direction;
  if (!(width >= 1) || !(height >= 1)) width = height = 1;
  w.charWidth = width;
  w.charHeight = height;
  std::string command = "SI" + F(width / 10) + "," + F(height / 10) + ";";
  if (direction == 0) {
    command += "DI;";
  } else {
    hpgl::CosSin d = hpgl::CosSinDeg(direction);
    command += "DI" + F(d.c) + "," + F(d.s) + ";";
  }
  if (slant > -2 && slant < 2) {
    command += "SL;";
  } else {
    double limited = std::clamp(slant, -45.0, 45.0);
    command += "SL" + F(std::tan(limited * std::numbers::pi / 180.0)) + ";";
  }
  OUTPUT(w, command);
}

void HPLABEL(HpglWriter& w, std::string_view text) {
  w.error = {};
  text = text.substr(0, 80);
  const int n = HPTEXTCONV(w.HpglCharSet, text).count;
  Offset o = labelOffset(w.labelOrigin, n, w.charWidth, w.charHeight);
  int x = 0, y = 0;
  if (o.dx != 0 || o.dy != 0) {
    hpgl::CosSin d = hpgl::CosSinDeg(w.direction);
    x = hpgl::TruncToInt(40 * (o.dx * d.c - o.dy * d.s));
    y = hpgl::TruncToInt(40 * (o.dx * d.s + o.dy * d.c));
  }
  OUTPUT(w, "PR" + std::to_string(x) + "," + std::to_string(y) + ";");
  OUTPUT(w, "LB" + convert(w.HpglCharSet, text, kLabelLimit).converted + "\r\x03");
  OUTPUT(w, "PU;PR" + std::to_string(-x) + "," + std::to_string(-y) + ";");
}

}  // namespace plot
