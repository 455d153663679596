/*
 * Turns pen, movement, frame and mark calls into HP-GL commands and sends them through OUTPUT.
 * Positions given by the caller pass through HPX and HPY, while the frame takes its corners
 * straight from the window in plotter units.
 */
#include "plot/hpgl.h"

#include <string>

namespace plot {

namespace {

std::string absolute(const HpglWriter& w, double x, double y) {
  return "PA" + std::to_string(HPX(w, x)) + "," + std::to_string(HPY(w, y)) + ";";
}

std::string corner(int x, int y) { return "PA" + std::to_string(x) + "," + std::to_string(y) + ";"; }

}  // namespace

void HPPEN(HpglWriter& w, int pen) {
  if (pen < 0 || pen > 8) pen = 1;
  OUTPUT(w, "SP" + std::to_string(pen) + ";");
}

void HPLINETYPE(HpglWriter& w, int type) {
  OUTPUT(w, type >= -6 && type <= 6 ? "LT" + std::to_string(type) + ";" : std::string("LT;"));
}

void HPSPEED(HpglWriter& w, std::uint8_t speed) {
  OUTPUT(w, speed == 0 ? std::string("VS;") : "VS" + std::to_string(speed) + ";");
}

void HPMOVE(HpglWriter& w, double x, double y) {
  w.error = {};
  OUTPUT(w, absolute(w, x, y));
}

// PD follows the move, so the first point after a PU is reached without drawing. A point outside
// lifts the pen and sends no move.
void HPDRAWTO(HpglWriter& w, double x, double y, bool penUp) {
  if (penUp || !HPINSIDE(w, x, y)) OUTPUT(w, "PU;");
  else OUTPUT(w, absolute(w, x, y) + "PD;");
}

void HPFRAME(HpglWriter& w) {
  const HpglRect& r = w.window;
  OUTPUT(w, corner(r.x1, r.y1) + "PD;" + corner(r.x2, r.y1) + corner(r.x2, r.y2) + corner(r.x1, r.y2) +
                corner(r.x1, r.y1) + "PU;");
}

void HPMARK(HpglWriter& w, double x, double y, char mark, double size) {
  // The size, direction and label origin stay changed even when the mark lies outside and is not
  // drawn.
  HPCHARSIZE(w, size, size, 0, 0, mark == '.' ? 6 : 5);
  if (!HPINSIDE(w, x, y)) return;
  OUTPUT(w, absolute(w, x, y));
  HPLABEL(w, std::string_view(&mark, 1));
}

}  // namespace plot
