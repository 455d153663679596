// The kit's help files: the help database ORVA-PC.HLP and its index ORVA-PC.IDX,
// looked for in the current directory, then along the search path in DADADOZ, then in
// the running program's directory (where the build puts them).
//
// The database: a 105-byte header (word 80 the version 256, word 82 the signature
// "KR", dword 84 the tab width, word 88 the number of topics, word 92 the number of
// distinct characters k), a table of 12-byte topic entries, the Huffman tree of the
// characters in pre-order (1 an inner node, 0 a leaf and its 8-bit character, bits
// from the most significant down) in 10k/8+1 bytes, then each topic's coded text.
// A topic entry: word 0 the key's length * 256 + its first character, word 2 the
// key's CRC-16/ARC, dword 4 the offset of the coded text, word 8 its size, byte 10 the
// bit (1..8, 8 the most significant) of the first byte where it begins.
//
// A topic's text: lines ended by CR (LF dropped); ';' and '.' begin comments, ":n" the
// page title, ":p" a new page (not on a page without lines yet); "\\" is a backslash,
// "\xHH" the character HH, a TAB the header's tab width of blanks; what follows the
// last CR is padding; 79 characters a line, 15 lines a page (a 16th starts the next,
// under the same title), at most 192 lines and 12 pages a topic (the rest is dropped).
// The header's read-buffer size (word 90, at least 320) bounds the tree and each coded
// topic.
//
// The index: a 16-bit count n, then 2n lines ended by CR LF, key and text alternately,
// and nothing after the last.
//
// Everything read from the files is bounds-checked: a table, tree or text that does
// not fit the file gives the read-error message.
#pragma once

#include "platform/core/process.h"
#include "toolbox/kitfile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace toolbox {

inline constexpr const char* kHelpBaseName = "ORVA-PC";
inline constexpr const char* kHelpPathVariable = "DADADOZ";
inline constexpr const char* kHelpNotFoundKey = "H.NOTFOUND";
inline constexpr std::size_t kHelpLineLength = 79;
inline constexpr std::size_t kHelpPageLines = 15;
inline constexpr std::size_t kHelpTopicLines = 192;
inline constexpr std::size_t kHelpTopicPages = 12;
// Longer paths of the help files are passed over (the file system allows no longer ones).
inline constexpr std::size_t kHelpPathLength = 4095;
// The kit's message when a help file is larger than it takes (code page 437).
inline constexpr const char* kHelpNoMemory = "Ben\x94tigter Speicher kann nicht angefordert werden.";

// The full paths of the two files; empty for a file not found.
struct HelpFiles {
  std::string database;
  std::string index;
};

// Searches `<base>.HLP` and `<base>.IDX` in the current directory, then in each
// directory of the environment variable `variable` (separated by ';'), then in
// `programDirectory`; paths longer than kHelpPathLength are passed over.
HelpFiles FindHelpFiles(const std::string& base = kHelpBaseName, const std::string& variable = kHelpPathVariable,
                        const std::string& programDirectory = pc::ownProgramDirectory(""));

// "Die Hilfedatei <name> wurde nicht gefunden."
std::string HelpFileNotFoundMessage(const std::string& name);

struct HelpPage {
  std::string title;
  std::vector<std::string> lines;
};

struct HelpTopic {
  bool found = false;  // the key itself was found (else: H.NOTFOUND, or nothing)
  std::vector<HelpPage> pages;
};

// CRC-16/ARC of `key` (polynomial A001h reflected, initial value 0).
std::uint16_t HelpKeyCrc(const std::string& key);

// Reads topic `key` from the database at `path`. A key not in it gives the topic
// H.NOTFOUND (found false), or no pages when that is missing too.
FileResult ReadHelpTopic(const std::string& path, const std::string& key, HelpTopic& topic);

// A text line of a topic as shown: its first 79 characters, with "\\", "\xHH" and TABs
// (`tabWidth` blanks each) expanded, and at most 79 characters long.
std::string ExpandHelpLine(std::string_view raw, std::size_t tabWidth);

struct HelpIndexEntry {
  std::string key;
  std::string text;
};

// Reads the whole index at `path`.
FileResult ReadHelpIndex(const std::string& path, std::vector<HelpIndexEntry>& entries);

}  // namespace toolbox
