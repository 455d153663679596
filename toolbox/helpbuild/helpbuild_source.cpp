// The help sources read: topics, index entries, and the checks of their lines.
#include <optional>
#include <set>

#include "platform/core/cp437.h"
#include "toolbox/helpbuild/helpbuild.h"

namespace toolbox {

namespace {

// Turns help sources into topics and index entries, checking each line on the way. ParseHelpSource
// cuts the text into lines, converts each to code page 437 and handles it by its first characters;
// Checker counts lines and pages of the current topic and holds the first error, which ends the
// loop. Topics collect in the caller's HelpContent over several sources, and after an error it may
// hold part of the failed one.
struct Checker {
  const std::string& name;
  std::string error;
  std::size_t lineNo = 0;
  std::size_t pages = 0, pageLines = 0, lines = 0;

  // Keeps only the first error, and returns false so that a check can report and leave in one
  // statement.
  bool fail(const std::string& what) {
    if (error.empty()) error = name + ":" + std::to_string(lineNo) + ": " + what;
    return false;
  }
  void startTopic() { pages = 1, pageLines = 0, lines = 0; }
  // A line of topic text (code page 437), as the help window takes it.
  bool textLine(const std::string& line) {
    if (line.size() > kHelpLineLength) return fail("longer than " + std::to_string(kHelpLineLength) + " characters");
    if (line.rfind(":p", 0) == 0) {
      // A page break counts only after a line of text, so a ":p" at a topic's start or two in a
      // row add no page.
      if (pageLines > 0 && ++pages > kHelpTopicPages) return fail("more than 12 pages");
      pageLines = 0;
      return true;
    }
    const bool title = line.rfind(":n", 0) == 0;
    // The width is measured after expansion: a TAB counts as 4 columns, an escape such as "\x84"
    // as one.
    const std::string shown = ExpandHelpLine(title ? line.substr(2) : line, kHelpTabWidth);
    if (shown.size() > kHelpShownWidth) return fail("wider than 66 characters as shown");
    // A title takes up none of the page's 15 lines.
    if (title) return true;
    if (++pageLines > kHelpPageLines) return fail("more than 15 lines on a page");
    if (++lines > kHelpTopicLines) return fail("more than 192 lines in a topic");
    return true;
  }
};

// The line in code page 437 (TABs kept); false when a character has no place there.
bool toCp437(std::string_view utf8, std::string& out) {
  out.clear();
  while (!utf8.empty()) {
    const pc::Utf8Char u = pc::decodeUtf8(utf8);
    if (u.status != pc::Utf8Char::Status::kChar) return false;
    utf8.remove_prefix(u.length);
    // Control characters other than TAB, and 7Fh, match neither branch and are refused.
    if (u.cp == '\t' || (u.cp >= 0x20 && u.cp < 0x7F)) {
      out += char(u.cp);
    } else if (const std::optional<std::uint8_t> b = u.cp >= 0x80 ? pc::unicodeToCp437(u.cp) : std::nullopt) {
      out += char(*b);
    } else {
      return false;
    }
  }
  return true;
}

// "a\r\r\r" becomes "a\r": the CR that ends the last text line stays. A text of blank lines only
// shrinks to "\r" and is then emptied.
void dropTrailingBlankLines(HelpSourceTopic& topic) {
  while (topic.text.size() >= 2 && topic.text.compare(topic.text.size() - 2, 2, "\r\r") == 0) topic.text.pop_back();
  if (topic.text == "\r") topic.text.clear();
}

}  // namespace

std::string ParseHelpSource(std::string_view text, const std::string& name, HelpContent& content) {
  Checker check{name, {}};
  std::set<std::string> keys;
  // Keys of the sources read earlier are included, so a key given twice is found across files too.
  for (const HelpSourceTopic& t : content.topics) keys.insert(t.key);
  HelpSourceTopic* topic = nullptr;
  std::size_t at = 0;
  while (at < text.size() && check.error.empty()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(at, end - at);
    // Steps over the LF; after a last line without one, `at` lies past the end and the loop stops.
    at = end + 1;
    ++check.lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string line;
    if (!toCp437(raw, line)) {
      check.fail("a character that code page 437 does not have");
      break;
    }
    if (line.rfind("@topic ", 0) == 0) {
      const std::string key = line.substr(7);
      // fail only records the error; the topic is still added, and the loop condition then ends
      // the reading.
      if (key.empty() || key.size() > 255 || key.find(' ') != std::string::npos) check.fail("a bad topic key");
      else if (!keys.insert(key).second) check.fail("topic " + key + " given twice");
      if (topic != nullptr) dropTrailingBlankLines(*topic);
      content.topics.push_back({key, ""});
      // Taken anew after each push_back, which may move the topics and leave the old pointer
      // dangling.
      topic = &content.topics.back();
      check.startTopic();
    } else if (line.rfind("@index ", 0) == 0) {
      const std::string entry = line.substr(7);
      if (topic == nullptr) check.fail("@index outside a topic");
      else if (entry.empty() || entry.size() > kHelpIndexTextWidth) check.fail("an index text of 1 to 50 characters");
      else content.index.push_back({topic->key, entry});
    } else if (line.rfind('@', 0) == 0) {
      check.fail("an unknown @ line");
    } else if (!line.empty() && (line[0] == ';' || line[0] == '.')) {
      // Left out of the text, but already counted in lineNo, so error positions match the source.
      continue;
    } else if (topic == nullptr) {
      if (!line.empty()) check.fail("text before the first @topic");
    } else if (check.textLine(line)) {
      topic->text += line + "\r";
    }
  }
  if (topic != nullptr) dropTrailingBlankLines(*topic);
  return check.error;
}

}  // namespace toolbox
