// The help files made: the Huffman code of the topics' characters, the database's
// header, topic table, tree and coded topics, and the index.
#include <algorithm>
#include <array>
#include <queue>
#include <set>
#include <tuple>

#include "toolbox/helpbuild/helpbuild.h"

namespace toolbox {

namespace {

constexpr std::size_t kHeaderSize = 105;
constexpr std::size_t kEntrySize = 12;
constexpr std::size_t kMinReadBuffer = 320;
constexpr std::size_t kMaxWord = 0xFFFF;

struct Node {
  std::size_t weight = 0;
  int left = -1, right = -1;  // children of an inner node
  std::uint8_t ch = 0;        // a leaf's character
  bool holdsCr = false;       // CR is a leaf of this subtree
  bool leaf() const { return left < 0; }
};

// Bits appended from the most significant bit of each byte down.
struct BitWriter {
  std::string bytes;
  std::size_t bits = 0;
  void put(bool bit) {
    if (bits % 8 == 0) bytes += '\0';
    if (bit) bytes.back() = char(std::uint8_t(bytes.back()) | (0x80 >> (bits % 8)));
    ++bits;
  }
  void put(const std::string& code) {
    for (char c : code) put(c == '1');
  }
};

// The Huffman tree of the characters the topics use (CR always, and a blank when CR
// would be alone; each counts at least once); the root is the last node. Along the leftmost path no subtree holds
// CR, so that zero bits never code a line end.
std::vector<Node> codeTree(const HelpContent& content) {
  std::array<std::size_t, 256> counts{};
  for (const HelpSourceTopic& t : content.topics)
    for (char c : t.text) ++counts[std::uint8_t(c)];
  std::vector<Node> nodes;
  using Rank = std::tuple<std::size_t, std::size_t>;  // weight, node: ties in a fixed order
  std::priority_queue<Rank, std::vector<Rank>, std::greater<>> queue;
  counts['\r'] = std::max<std::size_t>(counts['\r'], 1);
  if (std::count_if(counts.begin(), counts.end(), [](std::size_t n) { return n > 0; }) < 2) counts[' '] = 1;
  for (int c = 0; c < 256; ++c)
    if (counts[std::size_t(c)] > 0) {
      nodes.push_back(Node{counts[std::size_t(c)], -1, -1, std::uint8_t(c), c == '\r'});
      queue.emplace(nodes.back().weight, nodes.size() - 1);
    }
  while (queue.size() > 1) {
    const auto [wa, a] = queue.top();
    queue.pop();
    const auto [wb, b] = queue.top();
    queue.pop();
    nodes.push_back(Node{wa + wb, int(a), int(b), 0, nodes[a].holdsCr || nodes[b].holdsCr});
    queue.emplace(nodes.back().weight, nodes.size() - 1);
  }
  for (std::size_t at = nodes.size() - 1; !nodes[at].leaf(); at = std::size_t(nodes[at].left))
    if (nodes[std::size_t(nodes[at].left)].holdsCr) std::swap(nodes[at].left, nodes[at].right);
  return nodes;
}

// The tree in pre-order (1 an inner node, 0 a leaf and its 8 bits), and each leaf's code.
void writeTree(const std::vector<Node>& nodes, std::size_t at, const std::string& code, BitWriter& out,
               std::array<std::string, 256>& codes) {
  const Node& n = nodes[at];
  out.put(!n.leaf());
  if (n.leaf()) {
    for (int i = 7; i >= 0; --i) out.put(((n.ch >> i) & 1) != 0);
    codes[n.ch] = code;
    return;
  }
  writeTree(nodes, std::size_t(n.left), code + "0", out, codes);
  writeTree(nodes, std::size_t(n.right), code + "1", out, codes);
}

void putWord(std::string& s, std::size_t at, std::size_t v) {
  s[at] = char(v & 0xFF);
  s[at + 1] = char((v >> 8) & 0xFF);
}

void putDword(std::string& s, std::size_t at, std::size_t v) {
  putWord(s, at, v & 0xFFFF);
  putWord(s, at + 2, v >> 16);
}

}  // namespace

std::string BuildHelpFiles(const HelpContent& content, HelpFileBytes& files) {
  if (content.topics.size() > kMaxWord) return "more than 65535 topics";
  const std::vector<Node> nodes = codeTree(content);
  const std::size_t k = (nodes.size() + 1) / 2;
  BitWriter tree;
  std::array<std::string, 256> codes;
  writeTree(nodes, nodes.size() - 1, "", tree, codes);
  const std::size_t treeSize = 10 * k / 8 + 1;
  tree.bytes.resize(treeSize, '\0');

  std::string table, coded;
  const std::size_t codedAt = kHeaderSize + kEntrySize * content.topics.size() + treeSize;
  std::size_t buffer = std::max(kMinReadBuffer, treeSize);
  for (const HelpSourceTopic& t : content.topics) {
    BitWriter bits;
    for (char c : t.text) bits.put(codes[std::uint8_t(c)]);
    if (bits.bytes.size() > kMaxWord) return "topic " + t.key + " is larger than 65535 bytes coded";
    std::string entry(kEntrySize, '\0');
    putWord(entry, 0, t.key.size() * 256 + std::uint8_t(t.key[0]));
    putWord(entry, 2, HelpKeyCrc(t.key));
    putDword(entry, 4, codedAt + coded.size());
    putWord(entry, 8, bits.bytes.size());
    entry[10] = 8;
    table += entry;
    coded += bits.bytes;
    buffer = std::max(buffer, bits.bytes.size());
  }
  std::string header(kHeaderSize, '\0');
  const std::string title = "ORVA-PC help database\r\n\x1A";
  header.replace(0, title.size(), title);
  putWord(header, 80, 256);
  putWord(header, 82, 0x524B);
  putDword(header, 84, kHelpTabWidth);
  putWord(header, 88, content.topics.size());
  putWord(header, 90, buffer);
  putWord(header, 92, k);

  std::set<std::string> keys;
  for (const HelpSourceTopic& t : content.topics) keys.insert(t.key);
  if (content.index.size() > kMaxWord) return "more than 65535 index entries";
  std::string index(2, '\0');
  putWord(index, 0, content.index.size());
  for (const HelpIndexEntry& e : content.index) {
    if (keys.count(e.key) == 0) return "index entry " + e.text + " names no topic";
    index += e.key + "\r\n" + e.text + "\r\n";
  }
  files = HelpFileBytes{header + table + tree.bytes + coded, index};
  return {};
}

}  // namespace toolbox
