// The shell's dataset reader: a file it refuses leaves the Dataset as it was, and a
// Dataset it reads saves into a file that reads back as the same Dataset.
#include "fuzz/shell_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::enterSandbox();
  fuzz::writeFile("IN.ORV", std::string_view(reinterpret_cast<const char*>(data), size));
  shell::DatasetDocument doc{shell::Dataset{}, "IN.ORV", false};
  const std::string before = fuzz::savedForm(doc.data);
  const shell::FileResult r = shell::ReadDataset(doc);
  if (!r.ok) {
    fuzz::expect(!r.message.empty(), "a refused dataset gives no message");
    fuzz::expect(fuzz::savedForm(doc.data) == before, "a refused dataset changed the Dataset");
    return 0;
  }
  fuzz::expectSavedFormReadsBack(doc.data);
  return 0;
}
