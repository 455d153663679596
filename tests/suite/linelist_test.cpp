// The line list's record reader: which records `take` gets, and where the reading ends.
#include "suite/linelist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The three vectors run in parallel, one entry for each call of `take`; `ticks` counts the calls
// of the progress function.
struct Reading {
  std::vector<long double> frequencies, intensities;
  std::vector<bool> read;
  int ticks = 0;
};

// Reads with checking off, so that a bad number reaches `take` as read == false instead of ending
// the program. The title line is put in front and skipped here because the record reader starts
// wherever the list stands.
Reading readRecords(const std::string& records, suite::LineFields fields, std::size_t most = 100) {
  pc::TextReader list(false);
  list.openText("00 title\r\n" + records);
  list.skipLine();
  Reading r;
  suite::ReadLineRecords(
      list, fields, [&] { ++r.ticks; },
      [&](const suite::LineRecord& record, bool read) {
        r.frequencies.push_back(record.frequency);
        r.intensities.push_back(record.intensity);
        r.read.push_back(read);
        // Counted after the record is stored, so most = 2 stops the reading with two records kept.
        return r.read.size() < most;
      });
  return r;
}

TEST(LineRecords, EachRecordOnceUpToTheFirstThatDoesNotRead) {
  struct Case {
    std::string records;
    std::vector<long double> frequencies;
    std::vector<bool> read;
    int ticks;
  };
  // The record that fails is still handed over, with what was read before the failure: "1.0 x"
  // gives 1, and 1.7e39 gives 0. Nothing after it is read.
  const std::vector<Case> cases = {
      {"  1.0  2.0 rest\r\n  3.0 4.0\r\n\r\n  \r\n", {1, 3}, {true, true}, 3},  // blanks at the end: one pass
      {"", {}, {}, 0},
      {"  1.0  x\r\n  3.0 4.0\r\n", {1}, {false}, 1},
      {"  1.7e39  1\r\n", {0}, {false}, 1},            // beyond the 6-byte real
      {"\r\n  5.0\r\n  6.0 7.0\r\n", {5}, {true}, 1},  // the intensity may stand on a later line
  };
  for (const Case& c : cases) {
    const Reading r = readRecords(c.records, suite::LineFields::kFrequencyAndIntensity);
    EXPECT_EQ(r.frequencies, c.frequencies) << c.records;
    EXPECT_EQ(r.read, c.read) << c.records;
    EXPECT_EQ(r.ticks, c.ticks) << c.records;
  }
}

TEST(LineRecords, FrequenciesAloneAndAnEarlyStop) {
  // With frequencies alone the rest of the line is skipped unread, so the "x" does no harm and the
  // 1.0 after 3.0 is not taken for another frequency.
  Reading r = readRecords("  1.0 x\r\n  2.0\r\n  3.0 1.0\r\n", suite::LineFields::kFrequency);
  EXPECT_EQ(r.frequencies, (std::vector<long double>{1, 2, 3}));
  EXPECT_EQ(r.intensities, (std::vector<long double>{0, 0, 0}));
  r = readRecords("  1.0 1.0\r\n  2.0 1.0\r\n  3.0 1.0\r\n", suite::LineFields::kFrequencyAndIntensity, 2);
  EXPECT_EQ(r.frequencies, (std::vector<long double>{1, 2}));
}

TEST(LineRecords, WithCheckingOnABadNumberEndsTheProgram) {
  // A reader built without an argument has checking on, so the same "x" ends the program with code
  // 106.
  pc::TextReader list;
  list.openText("  1.0 x\r\n");
  EXPECT_EXIT(
      suite::ReadLineRecords(
          list, suite::LineFields::kFrequencyAndIntensity, [] {}, [](const suite::LineRecord&, bool) { return true; }),
      testing::ExitedWithCode(106), "");
}

}  // namespace
