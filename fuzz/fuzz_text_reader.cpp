// TextReader over any bytes: its lines are the text's lines up to ^Z, and its
// free-format numbers are the text's words as parseReal reads them, up to the first
// word that is no number (after which the reader stays blocked).
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "platform/core/textio.h"

namespace {

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// The lines of `text` as a reader must see them: CR LF, LF and CR end a line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void checkLines(const std::string& text) {
  pc::TextReader in(false);
  in.openText(text);
  std::vector<std::string> lines;
  while (!in.eof()) {
    lines.push_back(in.readLine(text.size() + 1));
    fuzz::expect(lines.size() <= text.size(), "readLine makes no progress");
  }
  fuzz::expect(lines == linesOf(text), "readLine gives other lines than the text holds");
  fuzz::expect(in.ioResult() == 0, "reading lines set an error");
}

void checkNumbers(const std::string& text) {
  pc::TextReader in(false);
  in.openText(text);
  std::size_t at = 0;
  while (!in.seekEof()) {
    while (at < text.size() && isBlank(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !isBlank(text[end])) ++end;
    const std::string word = text.substr(at, end - at);
    fuzz::expect(!word.empty(), "seekEof found a number where the text holds none");
    at = end;
    long double expected = 0;
    const bool number = pc::parseReal(word, expected) == 0;
    const bool fits = pc::fitsReal48(expected);
    const pc::Real48 value = in.readReal48();
    const int error = in.ioResult();
    if (!number || !fits) {
      fuzz::expect(error == 106 && static_cast<long double>(value) == 0, "a bad number did not fail with 106");
      return;
    }
    fuzz::expect(error == 0, "a number failed: " + word);
    fuzz::expect(static_cast<long double>(value) == static_cast<long double>(pc::Real48(expected)),
                 "readReal48 differs from parseReal: " + word);
  }
  while (at < text.size() && isBlank(text[at])) ++at;
  fuzz::expect(at == text.size(), "seekEof ended before the last word");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  text = text.substr(0, text.find(pc::kTextEnd));
  checkLines(text);
  checkNumbers(text);
  return 0;
}
