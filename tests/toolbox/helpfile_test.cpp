// The help database and index: made by the help builder, read back by the kit's readers,
// and refused when damaged.
#include "support/support.h"
#include "toolbox/helpfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "toolbox/helpbuild/helpbuild.h"

namespace {

using testsupport::TempDir;
using testsupport::writeFile;
using toolbox::HelpContent;
using toolbox::HelpTopic;

// Every line ends in CR, including the last, because the reader drops a last line that has no line
// end.
std::string numberedLines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r";
  return text;
}

// Words are stored low byte first: the bytes 4B 08 read as 0x084B. The casts to uint8 keep a byte
// above 0x7F from being sign-extended where char is signed, and at() throws if the word runs past
// the end.
std::uint16_t wordAt(const std::string& s, std::size_t at) {
  return std::uint16_t(std::uint8_t(s.at(at)) | std::uint8_t(s.at(at + 1)) << 8);
}
// Keeps only the low 16 bits of v and overwrites in place, so the string's length and every later
// offset stay as they were; 320 is stored as 40 01.
void putWord(std::string& s, std::size_t at, std::size_t v) {
  s.at(at) = char(v & 0xFF);
  s.at(at + 1) = char((v >> 8) & 0xFF);
}

// Topics pile up in content_ through add(), and each build() makes a database of all added so far.
// Tests that damage or patch a database take the bytes from build(), change them and hand them to
// readBytes().
class HelpDatabaseTest : public testing::Test {
 protected:
  void add(const std::string& key, const std::string& text) { content_.topics.push_back({key, text}); }
  std::string build() {
    toolbox::HelpFileBytes files;
    // An empty string from the builder means success. EXPECT is used because gtest's ASSERT macros
    // need a function returning void.
    EXPECT_EQ(toolbox::BuildHelpFiles(content_, files), "");
    return files.database;
  }
  // Overwrites the same file on every call, and expects ok even for a key that is not there; tests
  // of refused files call ReadHelpTopic themselves.
  HelpTopic readBytes(const std::string& bytes, const std::string& key) {
    writeFile(path_, bytes);
    HelpTopic topic;
    const toolbox::FileResult r = toolbox::ReadHelpTopic(path_, key, topic);
    EXPECT_TRUE(r.ok) << r.message;
    return topic;
  }
  HelpTopic read(const std::string& key) { return readBytes(build(), key); }

  // Must stay declared before path_, whose initializer calls dir_.file().
  TempDir dir_;
  std::string path_ = dir_.file("ORVA-PC.HLP");
  HelpContent content_;
};

TEST(HelpKeyCrc, IsCrc16ArcAndKeysAreFoundByLengthFirstCharacterAndCrc) {
  // 0xBB3D is the published check value of CRC-16/ARC for these nine digits.
  EXPECT_EQ(toolbox::HelpKeyCrc("123456789"), 0xBB3D);
  EXPECT_EQ(toolbox::HelpKeyCrc(""), 0);
  struct Case {
    const char* key;
    // word0 holds the key's length in the high byte and its first character in the low byte:
    // KEYBOARD has 8 characters and begins with K (0x4B), giving 0x084B.
    std::uint16_t word0, crc;
  };
  const Case cases[] = {{"KEYBOARD", 0x084B, 0x125E}, {"h.about", 0x0768, 0x525B}, {"H.NOTFOUND", 0x0A48, 0xABDA}};
  HelpContent content;
  for (const Case& c : cases) content.topics.push_back({c.key, "x\r"});
  toolbox::HelpFileBytes files;
  ASSERT_EQ(toolbox::BuildHelpFiles(content, files), "");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(toolbox::HelpKeyCrc(cases[i].key), cases[i].crc) << cases[i].key;
    // The topic table starts at byte 105, after the header, with 12 bytes per topic in the order
    // they were added. word0 is at +0 and the CRC at +2, so the third topic's CRC is at 105 + 24 +
    // 2 = 131.
    EXPECT_EQ(wordAt(files.database, 105 + 12 * i), cases[i].word0) << cases[i].key;
    EXPECT_EQ(wordAt(files.database, 105 + 12 * i + 2), cases[i].crc) << cases[i].key;
  }
}

TEST_F(HelpDatabaseTest, EveryKeyTheBuilderWroteReadsBack) {
  // Every byte value but CR and LF, in lines the window keeps whole.
  std::string all;
  for (int c = 0; c < 256; ++c)
    if (c != '\r' && c != '\n') all += char(c);
  std::string text;
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < all.size(); at += 60) {
    // The leading x keeps a line from starting with a character the reader takes as a command or
    // comment mark. The 254 bytes make five lines, few enough for one page.
    lines.push_back("x" + all.substr(at, 60));
    text += lines.back() + "\r";
  }
  add("every", text);
  add("KEYBOARD", ":nKeys\rboard\r");
  add("empty", "");
  add("H.NOTFOUND", "no such topic\r");
  const std::string db = build();
  const HelpTopic every = readBytes(db, "every");
  EXPECT_TRUE(every.found);
  ASSERT_EQ(every.pages.size(), 1u);
  ASSERT_EQ(every.pages[0].lines.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(every.pages[0].lines[i], toolbox::ExpandHelpLine(lines[i], toolbox::kHelpTabWidth)) << i;
  const HelpTopic keys = readBytes(db, "KEYBOARD");
  EXPECT_EQ(keys.pages.at(0).title, "Keys");
  EXPECT_EQ(keys.pages.at(0).lines, std::vector<std::string>{"board"});
  EXPECT_TRUE(readBytes(db, "empty").pages.at(0).lines.empty());
  // A key that is not there: the topic H.NOTFOUND, whatever matches in part.
  for (const char* missing : {"KEYBOAR", "keyboard", "KEYBOARF", ""}) {
    // KEYBOAR differs in length, keyboard in its first character and KEYBOARF in the CRC alone, so
    // each part of the comparison has to count.
    const HelpTopic t = readBytes(db, missing);
    EXPECT_FALSE(t.found) << missing;
    EXPECT_EQ(t.pages.at(0).lines.at(0), "no such topic") << missing;
  }
}

TEST_F(HelpDatabaseTest, AKeyWithTheRightLengthAndFirstCharacterButAnotherCrcIsNotFound) {
  add("KEYBOARD", "keys\r");
  std::string db = build();
  // Flipping one bit makes sure the stored CRC differs while length and first character still
  // match.
  putWord(db, 105 + 2, toolbox::HelpKeyCrc("KEYBOARD") ^ 1);
  const HelpTopic t = readBytes(db, "KEYBOARD");
  EXPECT_FALSE(t.found);
  EXPECT_TRUE(t.pages.empty());  // no H.NOTFOUND either
}

// A page holds 15 lines, :p starts a new page and :n gives the page its title. Lines starting with
// a semicolon or a dot are not shown.
TEST_F(HelpDatabaseTest, LinesAndPages) {
  add("fourteen", numberedLines(14));
  add("sixteen", numberedLines(16));
  add("paged", ":nOne\rline 1\rline 2\rline 3\r:p\r:nTwo\rline 4\r");
  add("leading", ":p\rfirst\r");
  add("text", "; comment\r.also\r\\\\ \\x41\\x4a\\xZZ\ta\r" + std::string(90, 'w') + "\rtail");
  add("long", numberedLines(200) + ":p\rafter\r");
  EXPECT_EQ(read("fourteen").pages.size(), 1u);
  const HelpTopic sixteen = read("sixteen");
  ASSERT_EQ(sixteen.pages.size(), 2u);
  EXPECT_EQ(sixteen.pages[1].lines, (std::vector<std::string>{"line 16"}));
  const HelpTopic paged = read("paged");
  ASSERT_EQ(paged.pages.size(), 2u);
  EXPECT_EQ(paged.pages[0].title, "One");
  EXPECT_EQ(paged.pages[0].lines.size(), 3u);
  EXPECT_EQ(paged.pages[1].title, "Two");
  EXPECT_EQ(paged.pages[1].lines, std::vector<std::string>{"line 4"});
  EXPECT_EQ(read("leading").pages.size(), 1u);  // a leading :p makes no empty page
  const HelpTopic text = read("text");
  ASSERT_EQ(text.pages.at(0).lines.size(), 2u);  // "tail" has no line end
  // A doubled backslash becomes one, \x41 and \x4a become A and J, and \xZZ stays as typed because
  // ZZ is not hexadecimal. The tab becomes four blanks.
  EXPECT_EQ(text.pages[0].lines[0], "\\ AJ\\xZZ    a");
  // Lines are cut at 79 characters, so 11 of the 90 are lost.
  EXPECT_EQ(text.pages[0].lines[1], std::string(79, 'w'));
  const HelpTopic big = read("long");
  // The 200 lines alone would need 14 pages; reading stops after 12, so 180 lines remain and the
  // page after :p is dropped too.
  EXPECT_EQ(big.pages.size(), 12u);
  std::size_t lines = 0;
  for (const auto& p : big.pages) lines += p.lines.size();
  EXPECT_EQ(lines, 12u * 15u);
}

TEST_F(HelpDatabaseTest, EscapesWithTheHeadersTabWidth) {
  add("esc", "a\\\\b\\x41\tc\r");
  std::string db = build();
  // The word at 84 is the tab width. A tab becomes that many blanks and does not run to the next
  // tab stop: after the four characters a\bA, stops every three columns would add two blanks, not
  // three.
  putWord(db, 84, 3);
  EXPECT_EQ(readBytes(db, "esc").pages.at(0).lines.at(0), "a\\bA   c");
}

TEST_F(HelpDatabaseTest, TopicsMayBeginInsideAByte) {
  add("two", "cab\r");
  std::string db = build();
  // The coded text again at the file's end, three bits later, from bit 5.
  const std::size_t entry = 105, offset = wordAt(db, entry + 4), size = wordAt(db, entry + 8);
  // One byte longer than the original, since the last byte's low three bits spill over.
  std::string shifted(size + 1, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = std::uint8_t(db[offset + i]);
    // The top five bits of b go into this byte and the low three into the top of the next: 0xE1
    // gives 0x1C here and 0x20 there.
    shifted[i] = char(std::uint8_t(shifted[i]) | (b >> 3));
    shifted[i + 1] = char(b << 5);
  }
  // The old size of db is the offset of the first byte appended below. Only the low word of the
  // offset is written, which is enough for a file this small.
  putWord(db, entry + 4, db.size());
  putWord(db, entry + 8, shifted.size());
  // Start bits count down from 8, the top bit of a byte, so three bits later is 5.
  db[entry + 10] = 5;
  EXPECT_EQ(readBytes(db + shifted, "two").pages.at(0).lines, std::vector<std::string>{"cab"});
}

TEST_F(HelpDatabaseTest, DamagedDatabasesAreRefused) {
  add("a", "some text\r");
  add("big", numberedLines(120));  // more than 320 bytes coded
  const std::string good = build();
  // The code tree follows the table of two entries, at byte 129.
  const std::size_t treeAt = 105 + 2 * 12;
  struct Case {
    const char* what;
    std::string bytes;
    std::string key;
    std::string message;
  };
  const std::string readError = "Lesefehler in der Hilfe-Datenbank aufgetreten.\rName: " + path_;
  std::vector<Case> cases = {
      {"signature", good, "a", "Datei ist keine Hilfe-Datenbank."},
      {"version", good, "a", "Falsche Versionsnummer der .HLP-Datei."},
      {"no header", good.substr(0, 104), "a", readError},
      {"no table", good.substr(0, 120), "a", readError},
      {"no tree", good.substr(0, treeAt + 3), "a", readError},
      {"truncated topic", good.substr(0, good.size() - 1), "big", readError},
      {"size past the end", good, "a", readError},
      {"offset past the end", good, "a", readError},
      {"start bit 9", good, "a", readError},
      {"start bit 0", good, "a", readError},
      {"a leaf for a root", good, "a", readError},
      {"more characters than the tree", good, "a", readError},
      {"k above 256", good, "a", readError},
      {"a topic above the read buffer", good, "big", readError},
      {"topics past the end", good, "a", readError},
  };
  // The cases are patched by their position in the list, so a case inserted above shifts the
  // indexes here.
  cases[0].bytes[82] = 'X';
  putWord(cases[1].bytes, 80, 255);
  // The size alone equals the whole file, so from a topic's offset behind the header it must run
  // past the end.
  putWord(cases[6].bytes, 105 + 8, good.size());
  // This is the high word of the offset, which puts the topic at 0x7F0000 or beyond.
  putWord(cases[7].bytes, 105 + 6, 0x7F);
  // Valid start bits are 1 to 8; this case and the next lie just outside on either side.
  cases[8].bytes[105 + 10] = 9;
  cases[9].bytes[105 + 10] = 0;
  cases[10].bytes[treeAt] = 0;
  putWord(cases[11].bytes, 92, wordAt(good, 92) + 1);
  // A byte has only 256 values, so no tree can code 257 characters.
  putWord(cases[12].bytes, 92, 257);
  // Sets the read buffer to 320 bytes, less than the coded size of big, which is why this case
  // asks for that key.
  putWord(cases[13].bytes, 90, 320);
  // 5000 entries of 12 bytes would take 60000 bytes, far more than the file holds.
  putWord(cases[14].bytes, 88, 5000);
  for (const Case& c : cases) {
    writeFile(path_, c.bytes);
    HelpTopic t;
    const toolbox::FileResult r = toolbox::ReadHelpTopic(path_, c.key, t);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.message, c.message) << c.what;
  }
  HelpTopic t;
  EXPECT_EQ(toolbox::ReadHelpTopic(dir_.file("none.hlp"), "a", t).message,
            "Lesefehler in der Hilfe-Datenbank aufgetreten.\rName: " + dir_.file("none.hlp"));
}

TEST(ReadHelpIndex, KeysAndTextsAndFilesThatDoNotFit) {
  TempDir dir;
  const std::string path = dir.file("ORVA-PC.IDX");
  HelpContent content{{{"KEYBOARD", "x\r"}, {"h.about", "y\r"}}, {{"KEYBOARD", "Keyboard"}, {"h.about", "About"}}};
  toolbox::HelpFileBytes files;
  ASSERT_EQ(toolbox::BuildHelpFiles(content, files), "");
  // The index is a count word, then a key line and a text line per entry, each ending in CR LF.
  // The explicit length 2 is needed because a plain literal would end at its zero byte.
  EXPECT_EQ(files.index, std::string("\x02\x00", 2) + "KEYBOARD\r\nKeyboard\r\nh.about\r\nAbout\r\n");
  writeFile(path, files.index);
  std::vector<toolbox::HelpIndexEntry> entries;
  ASSERT_TRUE(toolbox::ReadHelpIndex(path, entries).ok);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].key, "h.about");
  EXPECT_EQ(entries[1].text, "About");
  for (const std::string& bad : {std::string("\x03\x00", 2) + "a\r\nb\r\n", std::string("\x01\x00", 2) + "a\r\nb\r\nc",
                                 std::string("\x01\x00", 2) + "a\r\nb"}) {
    // The three files announce more entries than they hold, carry text after the last entry, and
    // lack the final line end.
    writeFile(path, bad);
    EXPECT_EQ(toolbox::ReadHelpIndex(path, entries).message,
              "Der Hilfe-Index in " + path + "\rkann nicht umgesetzt werden.");
    // A refused index leaves the caller's entries as they were, here the two from the good file.
    EXPECT_EQ(entries.size(), 2u);
  }
  // The literal is split after \x94 because a hex escape would otherwise take the ff of ffnet as
  // further digits.
  EXPECT_EQ(toolbox::ReadHelpIndex(dir.file("none"), entries).message,
            "Datei mit Texten f\x81r Hilfe-Index konnte\rnicht ge\x94"
            "ffnet werden.");
}

// Database and index are looked for separately, so the two may come from different directories.
TEST(FindHelpFiles, CurrentDirectoryFirstThenTheSearchPathThenTheProgramsDirectory) {
  TempDir dir;
  const std::filesystem::path old = std::filesystem::current_path();
  for (const char* sub : {"cwd", "one", "two", "bin"}) std::filesystem::create_directories(dir.path() / sub);
  writeFile(dir.file("cwd/ORVA-PC.HLP"), "");
  writeFile(dir.file("one/ORVA-PC.HLP"), "");
  writeFile(dir.file("two/orva-pc.idx"), "");
  writeFile(dir.file("bin/ORVA-PC.HLP"), "");
  writeFile(dir.file("bin/ORVA-PC.IDX"), "");
  const std::string bin = dir.file("bin/");
  // The search path starts with an empty entry and a missing directory, both passed over, and its
  // last entry ends in a slash, which must not be doubled in the result.
  setenv("DADADOZ", (";" + dir.file("missing") + ";" + dir.file("one") + ";" + dir.file("two/")).c_str(), 1);
  std::filesystem::current_path(dir.path() / "cwd");
  const toolbox::HelpFiles found = toolbox::FindHelpFiles("ORVA-PC", "DADADOZ", bin);
  // Unset before the second search, so that its index can come only from the program's directory.
  unsetenv("DADADOZ");
  std::filesystem::current_path(dir.path() / "one");
  const toolbox::HelpFiles beside = toolbox::FindHelpFiles("ORVA-PC", "DADADOZ", bin);
  std::filesystem::current_path(dir.path() / "two");
  const toolbox::HelpFiles none = toolbox::FindHelpFiles("ORVA-PC", "DADADOZ", dir.file("missing"));
  // The current directory belongs to the whole process, so it is put back for the tests that
  // follow.
  std::filesystem::current_path(old);
  EXPECT_EQ(found.database, dir.file("cwd/ORVA-PC.HLP"));
  EXPECT_EQ(found.index, dir.file("two/orva-pc.idx"));
  EXPECT_EQ(beside.database, dir.file("one/ORVA-PC.HLP"));  // the current directory still first
  EXPECT_EQ(beside.index, dir.file("bin/ORVA-PC.IDX"));     // then the program's, without DADADOZ
  // Neither two nor the missing directory holds a database; a file not found gives an empty path.
  EXPECT_EQ(none.database, "");
  EXPECT_EQ(none.index, dir.file("two/orva-pc.idx"));
  EXPECT_EQ(toolbox::HelpFileNotFoundMessage("ORVA-PC.HLP"), "Die Hilfedatei ORVA-PC.HLP wurde nicht gefunden.");
}

}  // namespace
