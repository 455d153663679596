// A text backend for in-process screen tests: every delay keeps a picture of the
// screen, tones are logged, and every key wait is answered with Enter.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/text/keyboard.h"
#include "platform/text/textbackend.h"
#include "platform/text/textsession.h"
#include "support/support.h"

namespace toolstest {

struct Tone {
  int hz = 0;
  int ms = 0;
  bool operator==(const Tone&) const = default;
};

class CaptureBackend : public pc::TextBackend {
 public:
  int videoMode() const override { return 3; }
  void draw(const std::vector<pc::CellChange>&, const pc::CursorView&) override {}
  void waitInput(int) override {
    ++keyWaits;
    pc::pushKey(pc::charKey(pc::kKeyEnter));
  }
  void delay(int ms) override {
    pictures.push_back(pc::screen().saveAll());
    if (soundHz != 0) tones.push_back({soundHz, ms});
  }
  void sound(int hz) override { soundHz = hz; }
  void noSound() override { soundHz = 0; }

  std::vector<std::vector<pc::Cell>> pictures;
  std::vector<Tone> tones;
  int keyWaits = 0;
  int soundHz = 0;
};

// The characters of one screen row of a picture, columns from..to.
inline std::string rowText(const std::vector<pc::Cell>& cells, int row, int from = 1, int to = 80) {
  std::string s;
  for (int col = from; col <= to; ++col) s += static_cast<char>(cells.at((row - 1) * 80 + col - 1).ch);
  return s;
}

// The same of the live screen.
inline std::string rowText(int row, int from = 1, int to = 80) { return testsupport::rowText(row, from, to); }

}  // namespace toolstest
