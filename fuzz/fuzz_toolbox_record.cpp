// The kit's settings record: a signed record decodes into values that encode and decode
// to themselves; at start a file that holds no signed record leaves the kit's defaults,
// and what the shell writes back reads back.
#include <cstdlib>
#include <filesystem>

#include "fuzz/support.h"
#include "toolbox/toolboxrecord.h"

namespace {

// The input is used twice: as raw record bytes put through decode, encode and decode, and as the
// content of the configuration file that the kit loads. The second use starts from an emptied
// sandbox and compares the loaded record with a default-built one or, for a signed file, changes
// it, writes it and loads it again. Records are compared field by field here.
bool same(const toolbox::ToolboxConfigRecord& a, const toolbox::ToolboxConfigRecord& b) {
  return a.mouseSpeed == b.mouseSpeed && a.palette == b.palette && a.soundFrequency == b.soundFrequency &&
         a.soundDuration == b.soundDuration && a.soundOn == b.soundOn;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  toolbox::ToolboxRecordBytes bytes{};
  // Short input leaves the remaining bytes zero and long input is cut, so this copy alone does not
  // show what the file holds.
  std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
  toolbox::ToolboxConfigRecord decoded;
  if (toolbox::DecodeToolboxRecord(bytes, decoded)) {
    toolbox::ToolboxConfigRecord again;
    fuzz::expect(toolbox::DecodeToolboxRecord(toolbox::EncodeToolboxRecord(decoded), again) && same(again, decoded),
                 "a decoded record does not encode back");
  }

  fuzz::enterSandbox();
  const std::filesystem::path config = std::filesystem::current_path();
  // Must come before the first ReadToolboxConfig, so that the configuration is looked up in the
  // sandbox and not in the user's own directory.
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  std::filesystem::create_directories(config / "orva-pc");
  fuzz::writeFile((config / "orva-pc" / "toolbox.cfg").string(),
                  std::string_view(reinterpret_cast<const char*>(data), size));
  toolbox::ToolboxConfigRecord record;
  const toolbox::ToolboxConfigRecord defaults;
  if (!toolbox::ReadToolboxConfig(record, false).ok) return 0;
  // The size test matters: a longer file could begin with a signed record and still not be one.
  const bool signedRecord = size == bytes.size() && toolbox::DecodeToolboxRecord(bytes, decoded);
  if (!signedRecord) {
    fuzz::expect(same(record, defaults), "a file without a signed record changed the kit's values");
    return 0;
  }
  // A changed value shows that the write took effect, since the old file would read back
  // differently; the cast wraps 65535 to 0.
  record.mouseSpeed = static_cast<std::uint16_t>(record.mouseSpeed + 1);
  fuzz::expect(toolbox::WriteToolboxConfig(record, false).ok, "a signed record cannot be written back");
  toolbox::ToolboxConfigRecord back;
  fuzz::expect(toolbox::ReadToolboxConfig(back, false).ok && same(back, record),
               "the record written does not read back");
  return 0;
}
