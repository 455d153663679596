// ReadHelpTopic: a topic of the help database, looked up, decoded and laid out in pages.
#include "toolbox/helpfile.h"
#include "platform/core/runerror.h"
#include "toolbox/kitfile.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace toolbox {
namespace {

// Finds a help topic by key in a database file and turns its coded bits into pages of text. The
// whole file is held in memory, with a header, a table of 12-byte entries and the character tree
// one after another; an entry gives the place of its topic's bits. The tree is checked before the
// lookup, because decoding relies on its shape without testing it again. Control then runs from
// the entry through the decoder to the page layout, which expands each line as it stores it.
constexpr std::size_t kHeaderSize = 105;
constexpr std::size_t kEntrySize = 12;
constexpr std::uint16_t kVersion = 256;
constexpr std::uint16_t kSignature = 0x524B;  // "KR"
constexpr std::size_t kMaxDatabase = 16 * 1024 * 1024;
constexpr std::size_t kMinReadBuffer = 320;

struct Entry {
  std::uint32_t offset;
  std::uint16_t size;
  std::uint8_t firstBit;
};

// A node of the character tree: an inner node's children, or a leaf's character.
struct Node {
  int left = -1;
  int right = -1;
  char character = 0;
};

class Bytes {
 public:
  explicit Bytes(std::string_view data) : data_(data) {}
  // Compares by subtraction because at + n could wrap around; with 100 bytes, at 90 and n 20 fail
  // as 20 > 10.
  bool has(std::size_t at, std::size_t n) const { return at <= data_.size() && n <= data_.size() - at; }
  std::uint8_t byte(std::size_t at) const { return static_cast<std::uint8_t>(data_.at(at)); }
  // Low byte first, so the file bytes 4B 52 read as 0x524B.
  std::uint16_t word(std::size_t at) const { return static_cast<std::uint16_t>(byte(at) | (byte(at + 1) << 8)); }
  std::uint32_t dword(std::size_t at) const { return word(at) | (std::uint32_t{word(at + 2)} << 16); }
  std::string_view view() const { return data_; }

 private:
  std::string_view data_;
};

// Bits of a byte range, from bit `firstBit` (8 the most significant) of its first byte.
class BitReader {
 public:
  BitReader(std::string_view bytes, int firstBit) : bytes_(bytes), bit_(firstBit - 1) {}
  bool done() const { return pos_ >= bytes_.size(); }
  // Call only while done() is false, as the byte access here is not checked.
  int next() {
    const int b = (static_cast<unsigned char>(bytes_[pos_]) >> bit_) & 1;
    if (--bit_ < 0) {
      bit_ = 7;
      ++pos_;
    }
    return b;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  int bit_;
};

// The tree in pre-order; nullopt when the bits do not make a tree of k leaves.
std::optional<std::vector<Node>> buildTree(std::string_view bits, std::size_t k) {
  // A lone leaf would leave the decoder no branch to follow, and k = 0 would wrap 2 * k - 1.
  if (k < 2) return std::nullopt;
  std::vector<Node> nodes;
  BitReader in(bits, 8);
  std::vector<int> open;  // inner nodes still waiting for a child
  std::size_t leaves = 0;
  while (nodes.size() < 2 * k - 1) {
    if (in.done()) return std::nullopt;
    const int id = static_cast<int>(nodes.size());
    nodes.push_back(Node{});
    if (!open.empty()) {
      // Taken only after the push_back, which may move the nodes.
      Node& parent = nodes.at(static_cast<std::size_t>(open.back()));
      if (parent.left < 0) {
        parent.left = id;
      } else {
        parent.right = id;
        // The parent is complete now and must leave the stack before this node can go on it, so
        // that the top stays the innermost node lacking a child.
        open.pop_back();
      }
    } else if (id != 0) {
      return std::nullopt;  // a second root
    }
    if (in.next() == 1) {
      open.push_back(id);
      continue;
    }
    int c = 0;
    for (int i = 0; i < 8; ++i) {
      if (in.done()) return std::nullopt;
      c = (c << 1) | in.next();
    }
    nodes.at(static_cast<std::size_t>(id)).character = static_cast<char>(c);
    ++leaves;
  }
  if (!open.empty() || leaves != k) return std::nullopt;
  return nodes;
}

// Walks from the root, 0 to the left and 1 to the right, and restarts there after each leaf.
// Testing the left child is enough, since an accepted tree has no inner node with a single child.
// A code cut off by the end of the bits adds nothing.
std::string decode(const std::vector<Node>& tree, std::string_view coded, int firstBit) {
  std::string text;
  BitReader in(coded, firstBit);
  std::size_t at = 0;
  while (!in.done()) {
    const Node& node = tree.at(at);
    at = static_cast<std::size_t>(in.next() == 0 ? node.left : node.right);
    if (tree.at(at).left < 0) {
      text += tree.at(at).character;
      at = 0;
    }
  }
  return text;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string ExpandHelpLine(std::string_view raw, std::size_t tabWidth) {
  // The limit holds for the raw text too, so a four-character hex escape uses up four places
  // though it shows one.
  raw = raw.substr(0, kHelpLineLength);
  std::string line;
  for (std::size_t i = 0; i < raw.size() && line.size() < kHelpLineLength; ++i) {
    const char c = raw[i];
    if (c == '\t') {
      // A tab is a fixed number of blanks, not a jump to a tab stop, and is cut to the room left.
      line.append(std::min(tabWidth, kHelpLineLength - line.size()), ' ');
    } else if (c == '\\' && i + 1 < raw.size() && raw[i + 1] == '\\') {
      line += '\\';
      ++i;
    } else if (c == '\\' && i + 3 < raw.size() && raw[i + 1] == 'x' && hexDigit(raw[i + 2]) >= 0 &&
               hexDigit(raw[i + 3]) >= 0) {
      // The digits 4 and 1 give 4 * 16 + 1 = 65, an A.
      line += static_cast<char>(hexDigit(raw[i + 2]) * 16 + hexDigit(raw[i + 3]));
      i += 3;
    } else {
      line += c;
    }
  }
  return line;
}

namespace {

// The decoded text as pages: ":p" and every 15th line start a new page.
std::vector<HelpPage> layOut(const std::string& text, std::size_t tabWidth) {
  // There is a page from the start, so pages.back() is valid throughout.
  std::vector<HelpPage> pages(1);
  std::size_t lines = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\r', start);
    if (end == std::string::npos) break;  // bits after the last line end are padding
    std::string raw;
    // Dropping line feeds also removes the one left at the start of a line by a CR LF pair, which
    // would hide a leading ":n" or ":p".
    for (std::size_t i = start; i < end; ++i)
      if (text[i] != '\n') raw += text[i];
    start = end + 1;
    if (!raw.empty() && (raw[0] == ';' || raw[0] == '.')) continue;
    if (raw.rfind(":n", 0) == 0) {
      pages.back().title = raw.substr(2, kHelpLineLength);
      continue;
    }
    const bool newPage = raw.rfind(":p", 0) == 0;
    if (newPage && pages.back().lines.empty()) continue;  // no empty pages
    if (!newPage && lines >= kHelpTopicLines) continue;
    if (newPage || pages.back().lines.size() >= kHelpPageLines) {
      if (pages.size() >= kHelpTopicPages) break;
      // A page begun by overflow carries the title on; one begun by ":p" starts without a title.
      pages.push_back(HelpPage{newPage ? std::string() : pages.back().title, {}});
      if (newPage) continue;
    }
    pages.back().lines.push_back(ExpandHelpLine(raw, tabWidth));
    ++lines;
  }
  return pages;
}

FileResult readError(const std::string& path) {
  return {false, "Lesefehler in der Hilfe-Datenbank aufgetreten.\rName: " + path};
}

// Entries hold no key text: a match is the length and first character in one word, plus the
// checksum. "m.101" gives 5 * 256 + 109 = 1389. The length must fit the high byte, hence the limit
// of 255. The caller must have checked that the table lies within the file.
std::optional<Entry> findEntry(const Bytes& file, std::size_t topics, const std::string& key) {
  if (key.empty() || key.size() > 255) return std::nullopt;
  const std::uint16_t keyWord = static_cast<std::uint16_t>(key.size() * 256 + static_cast<unsigned char>(key[0]));
  const std::uint16_t crc = HelpKeyCrc(key);
  for (std::size_t t = 0; t < topics; ++t) {
    const std::size_t at = kHeaderSize + t * kEntrySize;
    if (file.word(at) == keyWord && file.word(at + 2) == crc)
      return Entry{file.dword(at + 4), file.word(at + 8), file.byte(at + 10)};
  }
  return std::nullopt;
}

}  // namespace

// The reflected CRC-16 with polynomial 0xA001, starting from 0; "A" gives 0x30C0. Upper and lower
// case differ.
std::uint16_t HelpKeyCrc(const std::string& key) {
  std::uint16_t crc = 0;
  for (char c : key) {
    crc ^= static_cast<unsigned char>(c);
    for (int i = 0; i < 8; ++i) crc = (crc & 1) != 0 ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
  }
  return crc;
}

FileResult ReadHelpTopic(const std::string& path, const std::string& key, HelpTopic& topic) {
  std::string data;
  const int error = detail::ReadFileBytes(path, data, kMaxDatabase);
  if (error == pc::kNotEnoughMemory) return {false, kHelpNoMemory};
  if (error != 0) return readError(path);
  const Bytes file(data);
  if (!file.has(0, kHeaderSize)) return readError(path);
  if (file.word(82) != kSignature) return {false, "Datei ist keine Hilfe-Datenbank."};
  if (file.word(80) != kVersion) return {false, "Falsche Versionsnummer der .HLP-Datei."};
  const std::size_t tabWidth = std::min<std::size_t>(file.dword(84), kHelpLineLength);
  const std::size_t topics = file.word(88);
  const std::size_t k = file.word(92);
  const std::size_t treeAt = kHeaderSize + topics * kEntrySize;
  // k leaves take 9 bits each and k - 1 inner nodes one each, 10 * k - 1 in all; k = 2 needs 19
  // bits and gets 3 bytes.
  const std::size_t treeSize = 10 * k / 8 + 1;
  // The tree and each coded topic must fit the read buffer the header asks for.
  const std::size_t bufferSize = std::max<std::size_t>(file.word(90), kMinReadBuffer);
  // A leaf holds one byte, so more than 256 are refused. As the tree follows the entry table,
  // finding it inside the file proves the table is inside too.
  if (k > 256 || treeSize > bufferSize || !file.has(treeAt, treeSize)) return readError(path);
  const std::optional<std::vector<Node>> tree = buildTree(file.view().substr(treeAt, treeSize), k);
  if (!tree) return readError(path);

  std::optional<Entry> entry = findEntry(file, topics, key);
  // Set before the fallback, so the flag tells whether the requested key itself was found. If the
  // fallback topic is missing as well, the call succeeds with no pages.
  topic = HelpTopic{entry.has_value(), {}};
  if (!entry) entry = findEntry(file, topics, kHelpNotFoundKey);
  if (!entry) return {};
  if (!file.has(entry->offset, entry->size) || entry->size > bufferSize || entry->firstBit < 1 || entry->firstBit > 8)
    return readError(path);
  topic.pages = layOut(decode(*tree, file.view().substr(entry->offset, entry->size), entry->firstBit), tabWidth);
  return {};
}

}  // namespace toolbox
