// The kit's settings record: a signed record decodes into values that encode and decode
// to themselves; at start a file that holds no signed record leaves the kit's defaults,
// and what the shell writes back reads back.
#include <cstdlib>
#include <filesystem>

#include "fuzz/support.h"
#include "shell/toolboxrecord.h"

namespace {

// A field left out of this comparison would escape both the round-trip checks and the defaults
// check below.
bool same(const shell::ToolboxConfigRecord& a, const shell::ToolboxConfigRecord& b) {
  return a.mouseSpeed == b.mouseSpeed && a.palette == b.palette && a.soundFrequency == b.soundFrequency &&
         a.soundDuration == b.soundDuration && a.soundOn == b.soundOn;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  shell::ToolboxRecordBytes bytes{};
  // A short input leaves the tail of the array zero and a long one is cut, so the decoder gets a
  // full-size array whatever the input's size.
  std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
  shell::ToolboxConfigRecord decoded;
  if (shell::DecodeToolboxRecord(bytes, decoded)) {
    shell::ToolboxConfigRecord again;
    // The round trip compares decoded values, not bytes; input bytes that carry no value may
    // differ.
    fuzz::expect(shell::DecodeToolboxRecord(shell::EncodeToolboxRecord(decoded), again) && same(again, decoded),
                 "a decoded record does not encode back");
  }

  fuzz::enterSandbox();
  const std::filesystem::path config = std::filesystem::current_path();
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  // Emptying the sandbox at each run takes this directory away too, so it has to be made again
  // before the file is written.
  std::filesystem::create_directories(config / "orva-pc");
  fuzz::writeFile((config / "orva-pc" / "toolbox.cfg").string(),
                  std::string_view(reinterpret_cast<const char*>(data), size));
  shell::ToolboxConfigRecord record;
  const shell::ToolboxConfigRecord defaults;
  if (!shell::ReadToolboxConfig(record, false).ok) return 0;
  // The file keeps the input's real length while `bytes` is padded or cut, so a decodable array
  // proves a signed file only when the sizes are equal.
  const bool signedRecord = size == bytes.size() && shell::DecodeToolboxRecord(bytes, decoded);
  if (!signedRecord) {
    fuzz::expect(same(record, defaults), "a file without a signed record changed the kit's values");
    return 0;
  }
  // The changed value makes the final read depend on the write: the old file would fail the
  // comparison. The cast wraps 65535 to 0.
  record.mouseSpeed = static_cast<std::uint16_t>(record.mouseSpeed + 1);
  fuzz::expect(shell::WriteToolboxConfig(record, false).ok, "a signed record cannot be written back");
  shell::ToolboxConfigRecord back;
  fuzz::expect(shell::ReadToolboxConfig(back, false).ok && same(back, record), "the record written does not read back");
  return 0;
}
