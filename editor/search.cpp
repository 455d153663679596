// Find (^Q F), find and replace (^Q A) and their repetition (^L).
#include <algorithm>

#include "editor/pass.h"
#include "platform/text/console.h"
#include "platform/text/keyboard.h"
#include "platform/text/speaker.h"
#include "platform/core/clock.h"

namespace editor {

namespace {

constexpr std::size_t kMaxPrompt = 32;
// SearchOptions: one bit per option letter.
enum SearchOptions : std::uint8_t { kIgnoreCase = 1, kWholeWords = 2, kBackward = 4, kGlobal = 8, kNoQuery = 16 };
constexpr std::uint8_t kCtrlU = 21;
// The cursor's blink: it moves every 1000 polls of a millisecond each.
constexpr int kBlinkMs = 1000;

// Folds a to z only, so umlauts and other codes above 127 match just themselves even when case is
// ignored.
std::uint8_t upper(std::uint8_t ch) { return ch >= 'a' && ch <= 'z' ? std::uint8_t(ch - 32) : ch; }

bool has(const Pass& p, SearchOptions option) { return (p.unit.search.options & option) != 0; }

void readPromptString(Pass& p, std::string& t) {
  pc::Console& con = pc::console();
  std::uint8_t k = GetKey(p.unit);
  while (k == 0) k = GetKey(p.unit);  // a key without a command is no text
  // The first key decides about the previous answer: these keys empty it, ^R keeps it for further
  // editing, and another key replaces it.
  if (k == 7 || k == pc::kKeyBackspace || k == 10 || k == pc::kKeyEnter || k == 26) {
    t.clear();
    return;
  }
  if (k != 18) t = std::string(1, char(k));
  con.write(t);
  // Input also ends without Enter once 32 characters are reached.
  while (t.size() < kMaxPrompt) {
    k = GetKey(p.unit);
    if (k == pc::kKeyEnter) break;
    if (k >= 32) {
      t += char(k);
      con.write(std::string(1, char(k)));
    } else if (k == pc::kKeyBackspace && !t.empty()) {
      t.pop_back();
      con.write("\b \b");
    }
  }
  // A cursor that left row 1 means the echo ran into the text rows, so they are drawn again.
  if (con.whereY() != 1) {
    StoreCurrentLine(p);
    RedrawAll(p);
  }
}

void promptAt(std::string_view text) {
  WriteAt(1, 1, text);
  pc::console().clrEol();
}

void readSearchOptions(Pass& p) {
  SearchState& s = p.unit.search;
  promptAt("Options: ");
  readPromptString(p, s.optionsText);
  // The bits are rebuilt from the text each time, in either case and any order: "ub" gives 1 | 4 =
  // 5. Other letters are ignored.
  s.options = 0;
  for (char c : s.optionsText) {
    switch (upper(std::uint8_t(c))) {
      case 'U': s.options |= kIgnoreCase; break;
      case 'W': s.options |= kWholeWords; break;
      case 'B': s.options |= kBackward; break;
      case 'G': s.options |= kGlobal; break;
      case 'N': s.options |= kNoQuery; break;
      default: break;
    }
  }
}

bool checkWholeWord(const Pass& p, std::string_view text, int pos, std::size_t patternLength) {
  if (pos == 0) return false;
  if (!has(p, kWholeWords)) return true;
  // pos counts from 1, these indexes from 0. For "in" in "in main", pos 6 gives before = 5, and
  // the a at index 4 rejects the match; pos 1 has no left neighbour and a blank at index 2, so it
  // passes.
  const std::size_t before = std::size_t(pos) - 1, after = before + patternLength;
  if (before > 0 && IsWordChar(std::uint8_t(text[before - 1]))) return false;
  return !(after < text.size() && IsWordChar(std::uint8_t(text[after])));
}

bool searchText(Pass& p) {
  // The search reads the lines in the list, not p.buf, so the edited line has to be stored first.
  StoreCurrentLine(p);
  const std::string pattern = p.unit.search.findText;
  const bool backward = has(p, kBackward), ic = has(p, kIgnoreCase);
  // The search moves local copies, so a failed one leaves the cursor where it was.
  LineNode node = p.cur;
  int row = p.row, line = p.line;
  // Forward, a match may start at the cursor; backward, it must end before it.
  int pos = backward ? p.col - 1 : p.col;
  for (;;) {
    if (!backward) {
      pos = PosFrom(pattern, *node, pos, ic);
      if (pos == 0) {
        if (++node == p.doc.end()) return false;
        pos = 1, ++line, ++row;
      } else if (!checkWholeWord(p, *node, pos, pattern.size())) {
        ++pos;
      } else {
        break;
      }
    } else {
      pos = FindLastBefore(pattern, *node, pos, ic);
      if (pos == 0) {
        if (node == p.doc.begin()) return false;
        // 255 is the longest a line can be, so this limit admits every match in the line above.
        --node, pos = 255, --line;
        if (row > 1) --row;
      } else if (!checkWholeWord(p, *node, pos, pattern.size())) {
        // pos becomes the new limit for the match's last column, so the next candidate ends before
        // the rejected one starts.
        --pos;
      } else {
        break;
      }
    }
  }
  p.col = pos;
  // row counted on past the screen while the search went down; the cursor then lands on the last
  // text row.
  p.row = std::min(row, p.textRows);
  p.cur = node;
  p.line = line;
  LoadCurrentLine(p);
  // Scrolls just far enough: at width 77, a match in column 100 gives scroll 23 and stands at the
  // right edge. One to the left of the view goes to the left edge.
  if (p.col > p.scroll + p.width) p.scroll = p.col - p.width;
  else if (p.col <= p.scroll) p.scroll = p.col - 1;
  if (p.unit.search.searchRedraw) RedrawAll(p);
  return true;
}

void reportNotFound(Pass& p) {
  promptAt("Suchbegriff nicht gefunden <ESC> ");
  // The Esc is not put into p.key, so it answers the notice without ending the editing pass.
  while (GetKey(p.unit) != pc::kKeyEsc) {}
}

bool readFindText(Pass& p) {
  promptAt("Suchen: ");
  readPromptString(p, p.unit.search.findText);
  return !p.unit.search.findText.empty();
}

// Asks "Ersetzen (J/N)?" with the cursor blinking between the question and the match;
// between its moves the wait for the answer sleeps.
std::uint8_t askReplace(Pass& p) {
  promptAt("Ersetzen (J/N)? ");
  bool atQuestion = true;
  std::int64_t blinkAt = pc::elapsedMilliseconds();
  for (;;) {
    // blinkAt starts at the current time, so the first wait is zero and the cursor moves at once.
    const int untilBlink = int(std::max<std::int64_t>(0, blinkAt - pc::elapsedMilliseconds()));
    if (!p.unit.pendingKeys.empty() || pc::keyPressedWithin(untilBlink)) {
      const std::uint8_t k = upper(GetKey(p.unit));
      if (k == 'J' || k == 'N' || k == kCtrlU) return k;
      continue;
    }
    if (pc::elapsedMilliseconds() < blinkAt) continue;  // the wait ended early, at the mouse
    // Column 17 is just behind the 16 characters of the question.
    if (atQuestion) pc::console().gotoXY(17, 1);
    else PlaceCursor(p);
    atQuestion = !atQuestion;
    // Counted from the time that was due, not from now, so a late wakeup does not shift the later
    // blinks.
    blinkAt += kBlinkMs;
  }
}

// Puts the cursor behind the first `behind` characters of a line that a spill may have
// carried on over the lines below it, 255 to a line.
void placeBehind(Pass& p, std::size_t behind) {
  if (behind <= kMaxLineLength) {
    p.col = int(behind) + 1;
    return;
  }
  // For 300 characters, down is 299 / 255 = 1 and the column 300 - 255 + 1 = 46. The - 1 keeps 510
  // characters at the end of the second line instead of counting on to a third.
  const int down = int((behind - 1) / kMaxLineLength);
  // p.buf belongs to the line p.cur names, so it is stored before p.cur moves on.
  StoreCurrentLine(p);
  p.cur = std::next(p.cur, down);
  p.line += down;
  p.row = std::min(p.row + down, p.textRows);
  LoadCurrentLine(p);
  p.col = int(behind - std::size_t(down) * kMaxLineLength) + 1;
}

// Forward, the search goes on behind the inserted text, also where the spill put it, so
// that the replacement itself is never searched again.
void replaceAtCursor(Pass& p) {
  // Relies on searchText having just put p.col on the match and loaded its line into p.buf.
  const SearchState& s = p.unit.search;
  const std::size_t at = std::size_t(p.col - 1);
  p.buf.erase(at, s.findText.size());
  p.buf.insert(at, s.replaceText);
  const int spilled = SpillOverflow(p, p.cur, p.buf);
  if (s.searchRedraw) {
    DrawTextRow(p, p.buf, p.scroll + 1, p.row);
    if (spilled > 0) RedrawRowsFrom(p, std::next(p.cur), p.row + 1);
  }
  // Backward, the cursor stays at the start of the replacement, and the next search ends before
  // that column anyway.
  if (has(p, kBackward)) return;
  const int line = p.line;
  placeBehind(p, at + s.replaceText.size());
  if (s.searchRedraw && p.line != line) RedrawAll(p);
}

}  // namespace

int PosFrom(std::string_view pattern, std::string_view text, int start, bool ignoreCase) {
  start = std::max(start, 1);
  const int n = int(text.size()), m = int(pattern.size());
  // Positions count from 1, and 0 means no match. Five characters and a pattern of two make 4 the
  // last start; a pattern longer than the text gives no round at all.
  for (int pos = start; pos <= n - m + 1; ++pos) {
    bool match = true;
    for (int i = 0; i < m && match; ++i) {
      std::uint8_t a = std::uint8_t(text[std::size_t(pos - 1 + i)]), b = std::uint8_t(pattern[std::size_t(i)]);
      if (ignoreCase) a = upper(a), b = upper(b);
      match = a == b;
    }
    if (match) return pos;
  }
  return 0;
}

int FindLastBefore(std::string_view pattern, std::string_view text, int limit, bool ignoreCase) {
  if (limit <= 0) return 0;
  const int m = int(pattern.size());
  int last = 0;
  // Walks forward and keeps the last match that ends by limit. For "abc" in "abcabc" with limit 5,
  // the match at 4 would end in column 6, so the result is 1.
  for (int pos = PosFrom(pattern, text, 1, ignoreCase); pos != 0 && pos + m - 1 <= limit;
       pos = PosFrom(pattern, text, pos + 1, ignoreCase))
    last = pos;
  return last;
}

void FindCommand(Pass& p, bool prompt) {
  if (prompt) {
    if (!readFindText(p)) {
      RefreshPromptRow(p);
      return;
    }
    readSearchOptions(p);
  }
  if (!searchText(p)) reportNotFound(p);
  else if (!has(p, kBackward)) p.col += int(p.unit.search.findText.size());
  RefreshPromptRow(p);
}

void ReplaceCommand(Pass& p, bool prompt) {
  SearchState& s = p.unit.search;
  bool stopped = false;
  if (prompt) {
    if (!readFindText(p)) stopped = true;
    if (!stopped) {
      promptAt("Ersetzen durch: ");
      readPromptString(p, s.replaceText);
      readSearchOptions(p);
    }
  }
  // An empty text to find would match at the same place forever.
  if (s.findText.empty()) stopped = true;
  if (!stopped) {
    const bool global = has(p, kGlobal), backward = has(p, kBackward);
    // A global replace covers the whole document, wherever the cursor stood.
    if (global) backward ? GotoEndOfFile(p) : GotoTopOfFile(p);
    bool found = searchText(p);
    s.searchRedraw = true;
    if (!found) reportNotFound(p);
    while (found) {
      std::uint8_t answer = 'J';
      if (!has(p, kNoQuery)) {
        answer = askReplace(p);
      } else if (!p.unit.pendingKeys.empty() || pc::keyPressed()) {
        // A waiting key switches the screen updates off and is dropped; ^U stops.
        if (GetKey(p.unit) == kCtrlU) answer = kCtrlU;
        s.searchRedraw = false;
      }
      if (answer == kCtrlU) {
        stopped = true;
        break;
      }
      if (answer == 'J') replaceAtCursor(p);
      else if (!backward) ++p.col;
      found = global && searchText(p);
    }
    // ^U skips this jump and leaves the cursor at the match where the run was stopped.
    if (global && !stopped) backward ? GotoTopOfFile(p) : GotoEndOfFile(p);
  }
  // The flag lives in the unit and outlasts this command; left off, later finds would move without
  // redrawing the text.
  s.searchRedraw = true;
  StoreCurrentLine(p);
  RedrawAll(p);
  if (p.status) DrawStatusLine(p);
}

void RepeatLastSearch(Pass& p) {
  // Without the prompt, the stored texts and options are used again, including a global replace's
  // start from the file's end or top.
  if (p.unit.search.lastSearchKind == 0) FindCommand(p, false);
  else ReplaceCommand(p, false);
}

}  // namespace editor
