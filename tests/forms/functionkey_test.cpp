/*
 * Feeds keys through the keyboard queue and checks the function key number each one gives, with 0
 * for other keys. The extended codes rise in two runs, 59 to 68 for 1 to 10 and 84 to 113 for 11
 * to 40, so the cases sit at their edges.
 */
#include "forms/functionkey.h"

#include <gtest/gtest.h>

#include "platform/text/keyboard.h"

namespace {

TEST(ReadFunctionKey, NumbersOneToFortyAndTakesExactlyOneKey) {
  struct Case {
    pc::PcKey key;
    int number;
  };
  const Case cases[] = {
      {pc::extKey(59), 1},          {pc::extKey(68), 10},
      {pc::extKey(84), 11},         {pc::extKey(94), 21},
      {pc::extKey(104), 31},        {pc::extKey(105), 32},
      {pc::extKey(113), 40},        {pc::charKey(pc::kKeyEnter), 0},
      {pc::charKey('a'), 0},        {pc::extKey(pc::kScanF11), 0},
      {pc::extKey(pc::kScanUp), 0}, {pc::extKey(58), 0},
      {pc::extKey(69), 0},          {pc::extKey(83), 0},
      {pc::extKey(114), 0},
  };
  pc::clearKeyQueue();
  // Queued behind each key: reading it next proves that exactly one key was taken.
  const pc::PcKey marker = pc::charKey('#');
  for (const Case& c : cases) {
    pc::pushKey(c.key);
    pc::pushKey(marker);
    EXPECT_EQ(forms::ReadFunctionKey(), c.number) << pc::keyName(c.key);
    EXPECT_EQ(pc::readPcKey(), marker) << "after " << pc::keyName(c.key);
  }
  EXPECT_FALSE(pc::keyPressed());
}

}  // namespace
