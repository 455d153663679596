// VASKPAD, the report editor: overlapping text windows, the document (a list of lines of
// at most 255 characters) and its text files, the line editor with its find, replace and
// block commands, and the critical-error dialog.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/textscreen.h"

namespace editor {

// ---- Windows ----

constexpr std::uint8_t kDefaultTextAttr = 0x07;
constexpr std::uint8_t kDefaultFrameAttr = 0x0F;
using FrameChars = std::array<std::uint8_t, 8>;  // corners TL TR BL BR, edges top bottom left right
constexpr FrameChars kDoubleFrame = {
    pc::kDoubleFrame.topLeft,    pc::kDoubleFrame.topRight,   pc::kDoubleFrame.bottomLeft, pc::kDoubleFrame.bottomRight,
    pc::kDoubleFrame.horizontal, pc::kDoubleFrame.horizontal, pc::kDoubleFrame.vertical,   pc::kDoubleFrame.vertical};

struct WindowRecord {
  int left = 1, top = 1, right = pc::kScreenCols, bottom = pc::kScreenRows;
  int cursorCol = 1, cursorRow = 1;
  std::uint8_t textAttr = kDefaultTextAttr;
  std::uint8_t frameAttr = 0;  // 0: no frame
  FrameChars frame = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  std::string title;
  std::vector<pc::Cell> saved;  // the cells the window covers, row by row
};

// The stack of windows over the text screen; window 0 is the whole screen. The active
// window's inside is the console's text window.
class WindowStack {
 public:
  static constexpr int kMaxWindows = 255;

  // InitWindows: window 0 only, console attribute 07h.
  WindowStack();
  void openWindow(int left, int top, int right, int bottom, std::uint8_t textAttr, std::uint8_t frameAttr,
                  const FrameChars& frame, std::string_view title);
  void openDefaultWindow(int left, int top, int right, int bottom);
  void closeWindow();
  void selectWindow(int number);
  void closeAllWindows();

  int active() const { return active_; }
  int count() const { return count_; }
  const WindowRecord& record(int number) const { return windows_.at(std::size_t(number)); }

 private:
  void saveWindowCursor(int w);
  void activateWindow(int w);
  void swapWindowRect(std::vector<pc::Cell>& image, int w);
  std::vector<WindowRecord> windows_;
  int active_ = 0;
  int count_ = 0;
};

// InstallWindows: hooks the stack's closing into the exit chain (WindowsExitProc);
// returns the hook's token.
int InstallWindows(WindowStack& stack);

void UseNormalAttr();
void UseBrightAttr();
void UseTextAttr();
// The number of characters from 32 up.
int VisibleLength(std::string_view s);
// Rectangles of a screen image of 80 cells a row, to and from a packed buffer.
std::vector<pc::Cell> SaveScreenRect(int left, int top, int right, int bottom, const std::vector<pc::Cell>& image);
void RestoreScreenRect(int left, int top, int right, int bottom, std::vector<pc::Cell>& image,
                       const std::vector<pc::Cell>& buffer);
void DrawWindowFrame(const WindowRecord& w);

// ---- Critical errors ----

// The German text for a DOS critical-error code.
std::string_view CriticalErrorText(int code);
// Installs the dialog as the critical-error hook; the exit chain takes it out again.
// Returns the exit hook's token.
int InstallCriticalErrorHandler(WindowStack& stack);
// Takes the dialog out (RestoreCriticalErrorHandler).
void RestoreCriticalErrorHandler();

// ---- Document and text files ----

constexpr std::size_t kMaxLineLength = 255;
constexpr int kLowMemoryLimit = 10000;

// The line memory, where the document's line texts and list nodes live: pieces cut from
// chunks of 1 MiB, texts and nodes in chunks of their own; a chunk is freed when the last
// piece cut from it goes (a freed piece is not used again before that). A file of many
// lines thus loads with a few large allocations rather than two small ones a line. Like
// the free store it is one for the program: lines of any list can move into any other.
void* AllocateLineNode(std::size_t bytes, std::size_t alignment);
void ReleaseLinePiece(const void* piece);

// The line lists' allocator: their nodes from the line memory. Any two are alike (a node
// goes back to the chunk it came from), so lines splice between any two lists.
template <class T>
struct LineNodeAllocator {
  using value_type = T;
  LineNodeAllocator() = default;
  template <class U>
  LineNodeAllocator(const LineNodeAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateLineNode(n * sizeof(T), alignof(T))); }
  void deallocate(T* node, std::size_t) { ReleaseLinePiece(node); }
  friend bool operator==(const LineNodeAllocator&, const LineNodeAllocator&) = default;
};

// A line's text, at most 255 characters: a heap string (a length byte and the characters)
// in the line memory, or none when the line is empty. A text never changes in place:
// copies share it, and a change gives the line a new one.
class LineText {
 public:
  LineText() = default;
  // Throws std::length_error for a text longer than 255 characters.
  LineText(std::string_view text);
  LineText(const std::string& text) : LineText(std::string_view(text)) {}
  LineText(const char* text) : LineText(std::string_view(text)) {}
  LineText(const LineText& other);
  LineText(LineText&& other) noexcept : heapStr_(std::exchange(other.heapStr_, nullptr)) {}
  LineText& operator=(LineText other) noexcept {
    std::swap(heapStr_, other.heapStr_);
    return *this;
  }
  ~LineText();

  std::size_t size() const { return heapStr_ ? std::size_t(static_cast<unsigned char>(heapStr_[0])) : 0; }
  bool empty() const { return heapStr_ == nullptr; }
  std::string_view view() const { return heapStr_ ? std::string_view(heapStr_ + 1, size()) : std::string_view(); }
  operator std::string_view() const { return view(); }
  operator std::string() const { return std::string(view()); }
  friend bool operator==(const LineText& a, std::string_view b) { return a.view() == b; }

 private:
  const char* heapStr_ = nullptr;
};

using LineList = std::list<LineText, LineNodeAllocator<LineText>>;
using LineNode = LineList::iterator;  // "none" is the list's end()

// The line ends a text file may have; a loaded file keeps its own.
constexpr std::string_view kCrLf = "\r\n", kLf = "\n", kCr = "\r";

// The heap the document lives in as the editor counts it: each line costs a node of three
// pointers and its length + 1 bytes; `capacity` is the heap's size.
struct Heap {
  std::size_t capacity = std::size_t(256) << 20;
};
std::size_t LineBytes(std::string_view text);
std::size_t ListBytes(const LineList& list);
// The largest free block, clipped to 32767.
int FreeMemoryClipped(const Heap& heap, std::size_t inUse);

// The first line of VASKPAD.INI in the current directory; false when it cannot be opened.
bool ReadIniFileName(std::string& name);

struct LoadResult {
  int error = 0;                     // DOS error number, 0 = read
  bool complete = true;              // false: part of the file is missing from the lines
  bool skipped = false;              // a read failed and was skipped on the answer Ignore
  bool split = false;                // a line longer than 255 characters became several
  std::string_view lineEnd = kCrLf;  // the file's first line end; CR LF when it has none
};
// Reads a regular text file into lines, in one pass: a line ends at CR LF, at CR or at
// LF; ^Z ends the file; lines longer than 255 become pieces of 255. `inUse` is what the
// heap holds already; the lines stop below the memory limit, which leaves the result
// incomplete.
LoadResult LoadTextFile(const std::string& path, LineList& list, const Heap& heap, std::size_t inUse);
// Writes the lines joined by `lineEnd`, the last without a line end, through a temporary
// file renamed over the target. Returns the DOS error number (0 = saved). A file loaded
// and saved with the line end its load found comes back byte for byte when its line ends
// are all alike (and no line was split, nothing stood after a ^Z); in a file of mixed line
// ends the first one decides.
int SaveTextFile(const std::string& path, const LineList& list, std::string_view lineEnd = kCrLf);

// ---- The line editor ----

struct SearchState {
  std::string findText, replaceText, optionsText;
  std::uint8_t options = 0;
  int lastSearchKind = 0;  // 0 find, 1 replace
  bool searchRedraw = true;
};

// The editor unit's state that lives across editing passes.
struct EditorUnit {
  std::string pendingKeys;
  std::uint8_t lastKey = 0;
  std::uint8_t repeatKey = 0;
  bool overstrikeMode = false;
  bool findAllowed = true;
  bool insertRedraw = true;
  SearchState search;
  Heap heap;
  std::string_view lineEnd = kCrLf;  // the document's, which its saves and ^K W write
  std::string message;               // shown on the status line until the next key, then dropped
};

void InitKeyInput(EditorUnit& unit);
// ReadEditKey: the next key, PC cursor keys translated into control codes; an extended
// key without a command (a function key, an Alt key) beeps and arrives as 0, which does
// nothing.
std::uint8_t GetKey(EditorUnit& unit);
// Puts a key read ahead back to be delivered next, and LastKey back to `lastKey`.
void HoldBackKey(EditorUnit& unit, std::uint8_t key, std::uint8_t lastKey);

// One editing pass over `doc` in the current text window; col, row and line are kept.
void EditText(EditorUnit& unit, LineList& doc, int& col, int& row, int& line, int width, int height, bool status);

// ---- The program ----

// The save of ^K S and ^K X: false, with a beep and the reason in the unit's message,
// when nothing was saved. A document that lacks part of its file (`complete` false) is
// never written over the file.
bool SaveDocument(EditorUnit& unit, const std::string& path, const LineList& doc, bool complete);
// The status-line message of a file that could not be written.
std::string WriteFailedMessage(const std::string& name);

// Runs VASKPAD in the current directory and ends the program through the exit chain.
[[noreturn]] void RunVaskpad();

}  // namespace editor
