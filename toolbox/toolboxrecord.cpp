// The kit's settings record: its bytes, its file, and reading and writing it.
#include "toolbox/toolboxrecord.h"

#include "platform/core/dosfile.h"
#include "platform/core/files.h"
#include "toolbox/kitfile.h"

namespace toolbox {
namespace {

constexpr const char* kNotReadable = "Konfigurationsdaten nicht lesbar.";
constexpr const char* kNotSaved = "Konfigurationsdaten nicht gesichert.";
// Larger files are not the kit's.
constexpr std::size_t kMaxRecordFile = 4096;

// Low byte first, whatever the machine's own order: 1000 (0x03E8) is stored as E8 03. word() reads
// it back the same way.
void putWord(ToolboxRecordBytes& b, std::size_t at, std::uint16_t v) {
  b.at(at) = static_cast<std::uint8_t>(v & 0xFF);
  b.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
}

std::uint16_t word(const ToolboxRecordBytes& b, std::size_t at) {
  return static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8));
}

// The record starts with the signature's length in one byte, then its characters. Encoding fills
// in the values on top, and decoding compares against this start.
ToolboxRecordBytes unsignedZeros() {
  ToolboxRecordBytes b{};
  b.at(0) = static_cast<std::uint8_t>(kToolboxSignature.size());
  for (std::size_t i = 0; i < kToolboxSignature.size(); ++i)
    b.at(1 + i) = static_cast<std::uint8_t>(kToolboxSignature[i]);
  return b;
}

// The stored record; false when the file cannot be read or is not one record long.
bool readStored(const std::string& path, ToolboxRecordBytes& bytes) {
  std::string all;
  // The size must match exactly, so a shorter or longer file is refused before a byte is copied,
  // and `bytes` stays as it was.
  if (path.empty() || detail::ReadFileBytes(path, all, kMaxRecordFile) != 0 || all.size() != kToolboxRecordSize)
    return false;
  for (std::size_t i = 0; i < kToolboxRecordSize; ++i) bytes.at(i) = static_cast<std::uint8_t>(all[i]);
  return true;
}

bool writeStored(const std::string& path, const ToolboxRecordBytes& bytes) {
  // The directory is made first, as on a first start it may not exist yet.
  pc::makeDirectories(pc::directoryPart(path));
  return pc::writeFileSafely(path, std::string(bytes.begin(), bytes.end())) == 0;
}

}  // namespace

std::string ToolboxRecordPath() {
  const std::string base = pc::configDirectory();
  return base.empty() ? std::string() : base + "/orva-pc/toolbox.cfg";
}

// The offsets are the file format and appear again in DecodeToolboxRecord; changing one side alone
// would misread files already stored. Bytes that get no value stay zero.
ToolboxRecordBytes EncodeToolboxRecord(const ToolboxConfigRecord& record) {
  ToolboxRecordBytes b = unsignedZeros();
  putWord(b, 25, record.mouseSpeed);
  putWord(b, 27, record.palette);
  putWord(b, 29, record.soundFrequency);
  putWord(b, 31, record.soundDuration);
  b.at(33) = record.soundOn ? 1 : 0;
  return b;
}

bool DecodeToolboxRecord(const ToolboxRecordBytes& bytes, ToolboxConfigRecord& record) {
  const ToolboxRecordBytes signature = unsignedZeros();
  // The 1 covers the length byte. A mismatch returns before `record` is touched.
  for (std::size_t i = 0; i < 1 + kToolboxSignature.size(); ++i)
    if (bytes.at(i) != signature.at(i)) return false;
  const ToolboxConfigRecord defaults;
  // One bad value costs only itself: a stored palette of 9 becomes the default palette, while the
  // mouse speed beside it is kept.
  const auto checked = [&bytes](std::size_t at, int min, int max, std::uint16_t otherwise) {
    const std::uint16_t v = word(bytes, at);
    return v >= min && v <= max ? v : otherwise;
  };
  record.mouseSpeed = checked(25, kMouseSpeedMin, kMouseSpeedMax, defaults.mouseSpeed);
  record.palette = checked(27, 0, kPaletteCount - 1, defaults.palette);
  record.soundFrequency = checked(29, kSoundFrequencyMin, kSoundFrequencyMax, defaults.soundFrequency);
  record.soundDuration = checked(31, kSoundDurationMin, kSoundDurationMax, defaults.soundDuration);
  // Only 0 and 1 are switch values; 2 and above give the default.
  record.soundOn = bytes.at(33) > 1 ? defaults.soundOn : bytes.at(33) == 1;
  return true;
}

FileResult ReadToolboxConfig(ToolboxConfigRecord& record, bool monochrome) {
  const std::string path = ToolboxRecordPath();
  if (path.empty()) return {false, kNotReadable};
  // Set before the file is read, so it also holds when no usable record is found.
  if (monochrome) record.palette = kMonochromePalette;
  ToolboxRecordBytes bytes{};
  // Decoding goes into a copy, and `record` takes it over only after the file has proved usable.
  ToolboxConfigRecord stored = record;
  if (readStored(path, bytes) && DecodeToolboxRecord(bytes, stored)) {
    if (monochrome) stored.palette = kMonochromePalette;
    record = stored;
    return {};
  }
  // A file that is absent, of the wrong length or without the signature is replaced by one with
  // the defaults. The caller's `record` keeps its own values, and the forced monochrome palette
  // does not reach the file.
  if (!writeStored(path, EncodeToolboxRecord(ToolboxConfigRecord{}))) return {false, kNotSaved};
  return {};
}

FileResult WriteToolboxConfig(const ToolboxConfigRecord& record, bool monochrome) {
  const std::string path = ToolboxRecordPath();
  ToolboxRecordBytes bytes{};
  ToolboxConfigRecord stored;
  // Saving needs a usable record on disk, which ReadToolboxConfig creates when there is none;
  // without it nothing is written. An empty path fails here too.
  if (!readStored(path, bytes) || !DecodeToolboxRecord(bytes, stored)) return {false, kNotSaved};
  ToolboxConfigRecord current = record;
  // On a monochrome screen the palette in `record` is the forced one, so the stored one is written
  // back: a colour palette 2 chosen earlier is still 2 afterwards.
  if (monochrome) current.palette = stored.palette;
  if (!writeStored(path, EncodeToolboxRecord(current))) return {false, kNotSaved};
  return {};
}

}  // namespace toolbox
