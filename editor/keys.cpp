// The editor's key reader: PC cursor and function keys become control codes.
#include <array>
#include <utility>

#include "editor/editor.h"
#include "editor/pass.h"
#include "platform/text/keyboard.h"

namespace editor {

namespace {

// Turns key presses into one-byte commands for the editor. getKey empties the pending keys before
// it reads the keyboard, so a key that stands for a two-key command delivers its first byte now
// and its second on the next call: scan code 71 returns 17, then 19. holdBackKey returns a key to
// the front of the same queue. The queue stops at 80 bytes, and a key that finds it full is
// dropped.
constexpr std::size_t kMaxPendingKeys = 80;

// Scan code, key delivered, key put into PendingKeys (0: none).
struct ExtendedKey {
  std::uint8_t scan, key, pending;
};
constexpr std::array<ExtendedKey, 16> kExtendedKeys = {{
    {72, 5, 0},
    {80, 24, 0},
    {75, 19, 0},
    {77, 4, 0},
    {73, 18, 0},
    {81, 3, 0},
    {82, 22, 0},
    {83, 7, 0},
    {115, 1, 0},
    {116, 6, 0},
    {71, 17, 19},
    {79, 17, 4},
    {132, 17, 18},
    {118, 17, 3},
    {119, 17, 5},
    {117, 17, 24},
}};

void addPending(EditorUnit& unit, std::uint8_t key) {
  if (unit.pendingKeys.size() < kMaxPendingKeys) unit.pendingKeys += char(key);
}

}  // namespace

void InitKeyInput(EditorUnit& unit) { unit.pendingKeys.clear(); }

void HoldBackKey(EditorUnit& unit, std::uint8_t key, std::uint8_t lastKey) {
  if (unit.pendingKeys.size() < kMaxPendingKeys) unit.pendingKeys.insert(unit.pendingKeys.begin(), char(key));
  unit.lastKey = lastKey;
}

std::uint8_t GetKey(EditorUnit& unit) {
  std::uint8_t key = 0;
  if (!unit.pendingKeys.empty()) {
    key = std::uint8_t(unit.pendingKeys.front());
    unit.pendingKeys.erase(0, 1);
  } else {
    const pc::PcKey k = pc::readPcKey();
    if (!k.extended()) {
      key = k.ch;
    } else {
      bool named = false;
      for (const ExtendedKey& e : kExtendedKeys) {
        if (e.scan != k.scan) continue;
        key = e.key;
        if (e.pending != 0) addPending(unit, e.pending);
        named = true;
        break;
      }
      if (!named) Beep();  // a key without a command of its own does nothing
    }
  }
  unit.lastKey = key;
  return key;
}

}  // namespace editor
