// The symmetry-group reader: a file it refuses leaves the Dataset as it was, and the
// group it reads travels through the dataset file unchanged.
#include "fuzz/shell_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::enterSandbox();
  shell::Dataset fresh;
  fresh.group.name = "G";
  shell::Dataset d = fuzz::asRead(fresh);  // as the shell holds a Dataset it has read
  fuzz::writeFile("G.SYM", std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string before = fuzz::savedForm(d);
  const shell::FileResult r = shell::ReadGroupFile(d);
  if (!r.ok) {
    fuzz::expect(!r.message.empty(), "a refused group file gives no message");
    fuzz::expect(fuzz::savedForm(d) == before, "a refused group file changed the Dataset");
    return 0;
  }
  fuzz::expect(d.operatorCount <= shell::kMaxOperators, "more operators than the Dataset holds");
  fuzz::expectSavedFormReadsBack(d);
  return 0;
}
