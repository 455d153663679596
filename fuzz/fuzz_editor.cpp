// The report editor: a text file (part 1) loads into lines of at most 255 characters
// that save and load back unchanged; an editing pass with the keys of part 2 leaves a
// sound document and cursor, and the edited document saves and loads back unchanged.
#include <string>
#include <vector>

#include "editor/editor.h"
#include "fuzz/support.h"
#include "platform/text/headless/headless.h"

namespace {

const std::vector<std::string> kKeys = {
    "a",         "b",         "x",         " ",           ",",           "<Enter>",     "<BS>",
    "<Del>",     "<Tab>",     "<Up>",      "<Down>",      "<Left>",      "<Right>",     "<PgUp>",
    "<PgDn>",    "<Home>",    "<End>",     "<Ctrl-PgUp>", "<Ctrl-PgDn>", "<Ctrl-Home>", "<Ctrl-End>",
    "<Ins>",     "<F1>",      "<Ctrl-A>",  "<Ctrl-F>",    "<Ctrl-T>",    "<Ctrl-Y>",    "<Ctrl-W>",
    "<Ctrl-Z>",  "<Ctrl-N>",  "<Ctrl-P>",  "<Ctrl-Q>",    "<Ctrl-L>",    "<Ctrl-K>y",   "<Ctrl-K>c",
    "<Ctrl-K>v", "<Ctrl-K>w", "<Ctrl-K>r", "<Ctrl-K>b",   "<Ctrl-K>k",   "<Ctrl-U>",    "<Esc>",
    "y",         "c",         "v",         "f",           "l",           "r",           "w",
    "j",         "n",         "g"};
constexpr std::size_t kMostKeys = 400;

// The document as the editor saves it and loads it again; an empty file is one empty line.
void expectRoundTrip(const editor::LineList& doc, const char* what) {
  fuzz::expect(editor::SaveTextFile("SAVED.TXT", doc) == 0, std::string(what) + ": cannot be saved");
  editor::LineList back;
  const editor::LoadResult r = editor::LoadTextFile("SAVED.TXT", back, editor::Heap{}, 0);
  fuzz::expect(r.error == 0 && r.complete, std::string(what) + ": the saved file does not load");
  if (back.empty()) back.push_back("");
  editor::LineList expected = doc;
  if (expected.empty()) expected.push_back("");
  fuzz::expect(back == expected, std::string(what) + ": saved and loaded, the lines change");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> in = fuzz::parts(data, size, 2);
  fuzz::enterSandbox();
  fuzz::writeFile("T.TXT", in[0]);
  editor::LineList doc;
  const editor::LoadResult loaded = editor::LoadTextFile("T.TXT", doc, editor::Heap{}, 0);
  fuzz::expect(loaded.error == 0 && loaded.complete, "a file does not load");
  for (std::string_view line : doc) fuzz::expect(line.size() <= editor::kMaxLineLength, "a line too long");
  expectRoundTrip(doc, "the file");

  std::string script;
  for (std::size_t i = 0; i < in[1].size() && i < kMostKeys; ++i)
    script += kKeys.at(static_cast<unsigned char>(in[1][i]) % kKeys.size());
  for (int i = 0; i < 60; ++i) script += "<Ctrl-U><Enter><Esc>";  // whatever prompt is open gives way
  if (doc.empty()) doc.push_back("");
  fuzz::Session screen(script);
  editor::WindowStack windows;
  windows.openWindow(1, 1, 80, 24, 0x07, 0x07, editor::kDoubleFrame, " Report:    T.TXT ");
  editor::EditorUnit unit;
  int col = 1, row = 1, line = 1;
  const fuzz::Ending end = fuzz::run([&] { editor::EditText(unit, doc, col, row, line, 77, 22, true); });
  fuzz::expectEnding(end, {pc::kHeadlessKeysRanOut}, "the editing pass");
  if (end.ended) return 0;  // the keys ran out inside a prompt
  fuzz::expect(!doc.empty(), "the editing pass left no line");
  for (std::string_view l : doc) fuzz::expect(l.size() <= editor::kMaxLineLength, "an edited line too long");
  fuzz::expect(
      col >= 1 && col <= 256 && row >= 1 && row <= 22 && row <= line && static_cast<std::size_t>(line) <= doc.size(),
      "the cursor left the document");
  expectRoundTrip(doc, "the edited document");
  return 0;
}
