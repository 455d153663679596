// The menu kit's settings record (ToolboxConfigRecord): 34 bytes, little-endian, kept
// in the file "toolbox.cfg" of $XDG_CONFIG_HOME/orva-pc/ (default ~/.config/orva-pc/).
// It carries the mouse speed, the palette and the warning sound across hand-overs and
// restarts.
//
//   offset 0, 25 bytes: the kit's signature, 24 characters with their length in front
//   25: mouse speed, 27: palette 0..4, 29: warning frequency [Hz], 31: duration [ms]
//   (16 bits each); 33: warning sound on (1) or off (0)
//
// Both routines give an error result with the kit's message when the file cannot be
// read or written; the file is always replaced whole, by rename.
#pragma once

#include "toolbox/kitfile.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace toolbox {

inline constexpr std::size_t kToolboxRecordSize = 34;
inline constexpr std::string_view kToolboxSignature = "ORVA-PC toolbox settings";  // 24 characters
inline constexpr int kMonochromePalette = 4;

// The values a record may hold (the Options dialogs accept the same).
inline constexpr int kPaletteCount = 5;  // 0..4
inline constexpr int kMouseSpeedMin = 1, kMouseSpeedMax = 100;
inline constexpr int kSoundFrequencyMin = 20, kSoundFrequencyMax = 20000;  // Hz
inline constexpr int kSoundDurationMin = 10, kSoundDurationMax = 2000;     // ms

// The kit's values, starting from the kit's defaults.
struct ToolboxConfigRecord {
  std::uint16_t mouseSpeed = 50;
  std::uint16_t palette = 0;  // 0..4
  std::uint16_t soundFrequency = 1000;
  std::uint16_t soundDuration = 200;
  bool soundOn = true;
};

using ToolboxRecordBytes = std::array<std::uint8_t, kToolboxRecordSize>;

// The path of the record's file; empty when neither XDG_CONFIG_HOME nor HOME is set.
std::string ToolboxRecordPath();

ToolboxRecordBytes EncodeToolboxRecord(const ToolboxConfigRecord& record);
// False (and `record` untouched) when the bytes do not begin with the signature. Every
// value is checked: one outside the ranges above (a palette of 9, a sound of 0 Hz) is
// taken as the kit's default.
bool DecodeToolboxRecord(const ToolboxRecordBytes& bytes, ToolboxConfigRecord& record);

// At start. A record with the signature gives its mouse speed, sound and, unless the
// screen is monochrome (then the palette is 4), its palette. Without one (no file, or
// one that is not one signed record) the file is created with the signature and the
// kit's defaults, and `record` keeps the kit's defaults for this run.
FileResult ReadToolboxConfig(ToolboxConfigRecord& record, bool monochrome);

// At every shutdown: the current values into the stored record; on a monochrome screen
// the stored palette stays. A missing or unsigned record is not written.
FileResult WriteToolboxConfig(const ToolboxConfigRecord& record, bool monochrome);

}  // namespace toolbox
