// The help database (part 1) and a key (the first line of part 2): a topic read fits
// the help window (lines of 79 characters, 15 lines a page, 12 pages, 192 lines); a
// database that cannot be read says so.
#include "fuzz/support.h"
#include "toolbox/helpfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> in = fuzz::parts(data, size, 2);
  fuzz::enterSandbox();
  fuzz::writeFile("HELP.HLP", in[0]);
  toolbox::HelpTopic topic;
  const toolbox::FileResult r = toolbox::ReadHelpTopic("HELP.HLP", in[1].substr(0, in[1].find_first_of("\r\n")), topic);
  if (!r.ok) {
    fuzz::expect(!r.message.empty(), "a database that cannot be read gives no message");
    return 0;
  }
  fuzz::expect(topic.pages.size() <= toolbox::kHelpTopicPages, "more pages than a topic holds");
  std::size_t lines = 0;
  for (const toolbox::HelpPage& page : topic.pages) {
    fuzz::expect(page.lines.size() <= toolbox::kHelpPageLines, "more lines than a page holds");
    fuzz::expect(page.title.size() <= toolbox::kHelpLineLength, "a title longer than a line");
    for (const std::string& line : page.lines)
      fuzz::expect(line.size() <= toolbox::kHelpLineLength, "a line longer than the window");
    lines += page.lines.size();
  }
  fuzz::expect(lines <= toolbox::kHelpTopicLines, "more lines than a topic holds");
  return 0;
}
