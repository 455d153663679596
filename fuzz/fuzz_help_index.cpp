// The help index: an index read writes back, in its own layout, into the same bytes.
#include "fuzz/support.h"
#include "toolbox/helpfile.h"

// A sentinel entry goes into the list before the read, so a refused file can be checked for
// leaving the list alone; an accepted one is rebuilt byte for byte from its entries.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::enterSandbox();
  fuzz::writeFile("HELP.IDX", bytes);
  std::vector<toolbox::HelpIndexEntry> entries{{"old", "entry"}};
  const toolbox::FileResult r = toolbox::ReadHelpIndex("HELP.IDX", entries);
  if (!r.ok) {
    fuzz::expect(!r.message.empty(), "an index that cannot be read gives no message");
    fuzz::expect(entries.size() == 1 && entries[0].key == "old", "a refused index changed the entries");
    return 0;
  }
  // The entry count leads, low byte first: 258 entries give the bytes 2 and 1.
  std::string back{static_cast<char>(entries.size() & 0xFF), static_cast<char>(entries.size() >> 8)};
  for (const toolbox::HelpIndexEntry& e : entries) back += e.key + "\r\n" + e.text + "\r\n";
  fuzz::expect(back == bytes, "the index read does not write back to its bytes");
  return 0;
}
