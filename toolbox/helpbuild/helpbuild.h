// The help builder: the help database and its index (toolbox/helpfile.h) made from text
// sources, for the build. Not one of the suite's programs.
//
// A source is UTF-8 text in lines (LF or CR LF); every character must exist in code
// page 437, in which the files hold it. Its lines:
//   @topic KEY    starts the topic KEY (1 to 255 characters, case counts); the lines up
//                 to the next @topic are its text, blank lines at its end dropped
//   @index TEXT   (inside a topic) an entry of the help index for it, in source order
//   ; or .        a comment, left out
//   anything else a line of the topic's text, as the help window reads it (":n" a
//                 page title, ":p" a new page, "\\" and "\xHH" escapes, TABs)
// Checked: each key once, at most 15 lines a page, 12 pages and 192 lines a topic, a
// text line or a title at most 66 characters wide as shown (the help window's width),
// an index text at most 50; errors name the source and line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "toolbox/helpfile.h"

namespace toolbox {

struct HelpSourceTopic {
  std::string key;
  std::string text;  // code page 437, each line ended by CR
};

struct HelpContent {
  std::vector<HelpSourceTopic> topics;
  std::vector<HelpIndexEntry> index;
};

inline constexpr std::size_t kHelpShownWidth = 66;
inline constexpr std::size_t kHelpIndexTextWidth = 50;
inline constexpr std::size_t kHelpTabWidth = 4;

// Adds the topics and index entries of one source (named `name` in errors) to
// `content`; the first error ("name:line: what"), or empty.
std::string ParseHelpSource(std::string_view text, const std::string& name, HelpContent& content);

struct HelpFileBytes {
  std::string database;
  std::string index;
};

// The two files. The characters are Huffman-coded; each topic starts on a byte (start
// bit 8) and its last byte is padded with zero bits, which lead to a character other
// than CR, so that padding never makes a line. The tree has at least two leaves. The
// first error (a topic too large for its 16-bit size, an index entry without its topic),
// or empty.
std::string BuildHelpFiles(const HelpContent& content, HelpFileBytes& files);

}  // namespace toolbox
