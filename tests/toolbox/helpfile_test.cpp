#include "toolbox/helpfile.h"

#include "kitfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using kitfiles::ScratchDir;
using kitfiles::writeFile;
using toolbox::HelpTopic;

// Builds a help database: a balanced code tree over the topics' characters (the
// highest character leftmost, so zero padding decodes to no line end) and the topics'
// texts coded one after the other in one bit stream.
class HelpDatabaseBuilder {
 public:
  void add(const std::string& key, const std::string& text) { topics_.push_back({key, text}); }

  std::string build() {
    std::set<char, std::greater<>> chars;
    for (const auto& t : topics_) chars.insert(t.text.begin(), t.text.end());
    const std::vector<char> sorted(chars.begin(), chars.end());
    std::vector<int> treeBits;
    tree(sorted, 0, sorted.size(), "", treeBits);

    std::vector<int> bits;
    struct Placed {
      std::size_t bitStart, bitEnd;
    };
    std::vector<Placed> placed;
    for (const auto& t : topics_) {
      const std::size_t start = bits.size();
      for (char c : t.text)
        for (char b : codes_.at(c)) bits.push_back(b == '1');
      placed.push_back({start, bits.size()});
    }
    std::string header(105, '\0');
    putWord(header, 80, version);
    putWord(header, 82, 0x524B);
    putWord(header, 84, 4);  // tab width, low word
    putWord(header, 88, static_cast<int>(topics_.size()));
    putWord(header, 90, 4096);
    putWord(header, 92, static_cast<int>(sorted.size()));
    const std::size_t treeSize = 10 * sorted.size() / 8 + 1;
    std::string treeBytes = pack(treeBits);
    treeBytes.resize(treeSize, '\0');
    const std::size_t codedAt = 105 + 12 * topics_.size() + treeSize;
    std::string table;
    for (std::size_t i = 0; i < topics_.size(); ++i) {
      std::string e(12, '\0');
      const std::string& key = topics_[i].key;
      putWord(e, 0, static_cast<int>(key.size() * 256 + static_cast<unsigned char>(key[0])));
      putWord(e, 2, toolbox::HelpKeyCrc(key));
      const std::size_t offset = codedAt + placed[i].bitStart / 8;
      putWord(e, 4, static_cast<int>(offset & 0xFFFF));
      putWord(e, 6, static_cast<int>(offset >> 16));
      putWord(e, 8, static_cast<int>((placed[i].bitEnd + 7) / 8 - placed[i].bitStart / 8));
      e[10] = static_cast<char>(8 - placed[i].bitStart % 8);
      table += e;
    }
    return header + table + treeBytes + pack(bits);
  }

  int version = 256;

 private:
  struct Topic {
    std::string key, text;
  };

  static void putWord(std::string& s, std::size_t at, int v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  }

  static std::string pack(const std::vector<int>& bits) {
    std::string out((bits.size() + 7) / 8, '\0');
    for (std::size_t i = 0; i < bits.size(); ++i)
      if (bits[i] != 0) out[i / 8] = static_cast<char>(out[i / 8] | (0x80 >> (i % 8)));
    return out;
  }

  void tree(const std::vector<char>& c, std::size_t from, std::size_t to, const std::string& code,
            std::vector<int>& bits) {
    if (to - from == 1) {
      bits.push_back(0);
      for (int i = 7; i >= 0; --i) bits.push_back((static_cast<unsigned char>(c[from]) >> i) & 1);
      codes_[c[from]] = code;
      return;
    }
    bits.push_back(1);
    const std::size_t mid = from + (to - from) / 2;
    tree(c, from, mid, code + "0", bits);
    tree(c, mid, to, code + "1", bits);
  }

  std::vector<Topic> topics_;
  std::map<char, std::string> codes_;
};

std::string numberedLines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

class HelpDatabaseTest : public testing::Test {
 protected:
  HelpTopic read(const std::string& key) {
    writeFile(path_, builder_.build());
    HelpTopic topic;
    const toolbox::FileResult r = toolbox::ReadHelpTopic(path_, key, topic);
    EXPECT_TRUE(r.ok) << r.message;
    return topic;
  }

  ScratchDir dir_;
  std::string path_ = dir_.file("ORVA-PC.HLP");
  HelpDatabaseBuilder builder_;
};

TEST(HelpKeyCrc, IsCrc16Arc) {
  EXPECT_EQ(toolbox::HelpKeyCrc("123456789"), 0xBB3D);
  EXPECT_EQ(toolbox::HelpKeyCrc(""), 0);
}

TEST_F(HelpDatabaseTest, AKeyIsFoundOnlyWhenLengthFirstCharacterAndCrcMatch) {
  builder_.add("KEYBOARD", ":nKeys\rboard\r");
  builder_.add("KEYBOARE", "other\r");
  builder_.add("H.NOTFOUND", "no such topic\r");
  HelpTopic t = read("KEYBOARD");
  EXPECT_TRUE(t.found);
  ASSERT_EQ(t.pages.size(), 1u);
  EXPECT_EQ(t.pages[0].title, "Keys");
  EXPECT_EQ(t.pages[0].lines, std::vector<std::string>{"board"});
  EXPECT_EQ(read("KEYBOARE").pages.at(0).lines.at(0), "other");
  for (const char* missing : {"KEYBOAR", "keyboard", "KEYBOARF", ""}) {
    t = read(missing);
    EXPECT_FALSE(t.found) << missing;
    EXPECT_EQ(t.pages.at(0).lines.at(0), "no such topic") << missing;
  }
}

TEST_F(HelpDatabaseTest, WithoutNotFoundTopicAMissingKeyGivesNothing) {
  builder_.add("a", "x\r");
  const HelpTopic t = read("b");
  EXPECT_FALSE(t.found);
  EXPECT_TRUE(t.pages.empty());
}

TEST_F(HelpDatabaseTest, LinesAndPages) {
  builder_.add("fourteen", numberedLines(14));
  builder_.add("sixteen", numberedLines(16));
  builder_.add("paged", ":nOne\rfirst\r:p\r:nTwo\rsecond\r");
  builder_.add("text", "; comment\r.also\r\\\\ \\x41\\x4a\\xZZ\ta\r" + std::string(90, 'w') + "\rtail");
  builder_.add("long", numberedLines(200) + ":p\rafter\r");
  EXPECT_EQ(read("fourteen").pages.size(), 1u);
  const HelpTopic sixteen = read("sixteen");
  ASSERT_EQ(sixteen.pages.size(), 2u);
  EXPECT_EQ(sixteen.pages[1].lines, (std::vector<std::string>{"line 16"}));
  const HelpTopic paged = read("paged");
  ASSERT_EQ(paged.pages.size(), 2u);
  EXPECT_EQ(paged.pages[0].title, "One");
  EXPECT_EQ(paged.pages[1].title, "Two");
  EXPECT_EQ(paged.pages[1].lines, std::vector<std::string>{"second"});
  const HelpTopic text = read("text");
  ASSERT_EQ(text.pages.at(0).lines.size(), 2u);  // "tail" has no line end
  EXPECT_EQ(text.pages[0].lines[0], "\\ AJ\\xZZ    a");
  EXPECT_EQ(text.pages[0].lines[1], std::string(79, 'w'));
  const HelpTopic big = read("long");
  EXPECT_EQ(big.pages.size(), 12u);
  std::size_t lines = 0;
  for (const auto& p : big.pages) lines += p.lines.size();
  EXPECT_EQ(lines, 12u * 15u);
}

TEST_F(HelpDatabaseTest, TopicsMayBeginInsideAByte) {
  builder_.add("one", "ab\r");  // six bits: "two" begins at bit 2
  builder_.add("two", "cab\r");
  EXPECT_EQ(read("two").pages.at(0).lines.at(0), "cab");
}

TEST_F(HelpDatabaseTest, DamagedDatabasesAreRefused) {
  builder_.add("a", "some text\r");
  const std::string good = builder_.build();
  struct Case {
    std::string bytes, message;
  };
  std::string badSignature = good;
  badSignature[82] = 'X';
  std::string badVersion = good;
  badVersion[81] = 2;
  std::string farOffset = good;
  farOffset[105 + 7] = 0x7F;
  std::string badBit = good;
  badBit[105 + 10] = 9;
  std::string manyChars = good;
  manyChars[93] = 0x10;
  const std::string readError = "Lesefehler in der Hilfe-Datenbank aufgetreten.\rName: " + path_;
  const Case cases[] = {
      {badSignature, "Datei ist keine Hilfe-Datenbank."},
      {badVersion, "Falsche Versionsnummer der .HLP-Datei."},
      {good.substr(0, 104), readError},
      {good.substr(0, 120), readError},
      {farOffset, readError},
      {badBit, readError},
      {manyChars, readError},
  };
  for (const Case& c : cases) {
    writeFile(path_, c.bytes);
    HelpTopic t;
    const toolbox::FileResult r = toolbox::ReadHelpTopic(path_, "a", t);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
  }
  HelpTopic t;
  EXPECT_EQ(toolbox::ReadHelpTopic(dir_.file("none.hlp"), "a", t).message,
            "Lesefehler in der Hilfe-Datenbank aufgetreten.\rName: " + dir_.file("none.hlp"));
}

TEST(ReadHelpIndex, KeysAndTextsAndFilesThatDoNotFit) {
  ScratchDir dir;
  const std::string path = dir.file("ORVA-PC.IDX");
  writeFile(path, std::string("\x02\x00", 2) + "KEYBOARD\r\nKeyboard\r\nh.about\r\nAbout\r\n");
  std::vector<toolbox::HelpIndexEntry> entries;
  ASSERT_TRUE(toolbox::ReadHelpIndex(path, entries).ok);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].key, "h.about");
  EXPECT_EQ(entries[1].text, "About");
  for (const std::string& bad : {std::string("\x03\x00", 2) + "a\r\nb\r\n", std::string("\x01\x00", 2) + "a\r\nb\r\nc",
                                 std::string("\x01\x00", 2) + "a\r\nb"}) {
    writeFile(path, bad);
    EXPECT_EQ(toolbox::ReadHelpIndex(path, entries).message,
              "Der Hilfe-Index in " + path + "\rkann nicht umgesetzt werden.");
    EXPECT_EQ(entries.size(), 2u);
  }
  EXPECT_EQ(toolbox::ReadHelpIndex(dir.file("none"), entries).message,
            "Datei mit Texten f\x81r Hilfe-Index konnte\rnicht ge\x94" "ffnet werden.");
}

TEST(FindHelpFiles, CurrentDirectoryFirstThenTheSearchPath) {
  ScratchDir dir;
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::create_directories(dir.path() / "cwd");
  std::filesystem::create_directories(dir.path() / "one");
  std::filesystem::create_directories(dir.path() / "two");
  writeFile(dir.file("cwd/ORVA-PC.HLP"), "");
  writeFile(dir.file("one/ORVA-PC.HLP"), "");
  writeFile(dir.file("two/orva-pc.idx"), "");
  setenv("DADADOZ", (";" + dir.file("missing") + ";" + dir.file("one") + ";" + dir.file("two/")).c_str(), 1);
  std::filesystem::current_path(dir.path() / "cwd");
  const toolbox::HelpFiles found = toolbox::FindHelpFiles();
  std::filesystem::current_path(old);
  unsetenv("DADADOZ");
  EXPECT_EQ(found.database, dir.file("cwd/ORVA-PC.HLP"));
  EXPECT_EQ(found.index, dir.file("two/orva-pc.idx"));
  EXPECT_EQ(toolbox::FindHelpFiles().database, "");
  EXPECT_EQ(toolbox::HelpFileNotFoundMessage("ORVA-PC.HLP"), "Die Hilfedatei ORVA-PC.HLP wurde nicht gefunden.");
}

}  // namespace
