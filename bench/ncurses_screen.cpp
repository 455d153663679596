// The yardstick of the shell's start-up (startup_bench): a program that links only
// ncursesw and the C++ run time, draws one screen of 80 x 25 in colour (a desktop of
// blocks, a framed window of text, a status line) and exits.
#include <curses.h>

#include <clocale>
#include <string>

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  start_color();
  init_pair(1, COLOR_BLUE, COLOR_WHITE);
  init_pair(2, COLOR_BLACK, COLOR_WHITE);
  init_pair(3, COLOR_WHITE, COLOR_BLUE);
  curs_set(0);
  attron(COLOR_PAIR(1));
  for (int row = 1; row < 24; ++row)
    for (int col = 0; col < 80; ++col) mvaddstr(row, col, "\u2588");
  attron(COLOR_PAIR(2));
  mvaddstr(0, 0, std::string(80, ' ').c_str());
  mvaddstr(0, 2, "File  Edit  Window  Graphics  NMR  Options  F1=Help");
  attron(COLOR_PAIR(3));
  for (int row = 6; row < 18; ++row) mvaddstr(row, 10, std::string(60, ' ').c_str());
  mvaddstr(6, 10, "\u2554");
  mvaddstr(6, 69, "\u2557");
  mvaddstr(17, 10, "\u255a");
  mvaddstr(17, 69, "\u255d");
  for (int col = 11; col < 69; ++col) {
    mvaddstr(6, col, "\u2550");
    mvaddstr(17, col, "\u2550");
  }
  for (int row = 7; row < 17; ++row) {
    mvaddstr(row, 10, "\u2551");
    mvaddstr(row, 69, "\u2551");
  }
  mvaddstr(9, 20, "A screen drawn once, as a yardstick");
  mvaddstr(11, 20, "Simulation of NMR spectra");
  attron(COLOR_PAIR(2));
  mvaddstr(24, 0, std::string(79, ' ').c_str());
  mvaddstr(24, 2, "Press Alt or F10 for Menu.");
  refresh();
  endwin();
  return 0;
}
