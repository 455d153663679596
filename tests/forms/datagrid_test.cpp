// The DataGrid: table limits and bounds, cell texts, and the editor on the headless
// screen with scripted keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/datagrid.h"
#include "forms/textconv.h"
#include "platform/core/textio.h"
#include "screentest.h"

namespace {

using formstest::Dump;
using formstest::repeat;
using formstest::screenAttrs;
using formstest::screenText;
using formstest::textAt;

// An editor test creates and fills the table, scripts its keys with open(), runs GridEdit on them,
// then checks the cells, the final screen and the screens that <Dump> captured on the way.
// GoogleTest builds a new fixture object for each test, so no table carries over.
class DataGridTest : public formstest::ScreenTest {
 protected:
  // The shell's XY table: cells at columns 52-62 and 64-74, rows 8-20, input on row 6.
  void createShellTable(int rows = 2001) {
    // A failed ASSERT returns from this helper only; the calling test goes on. Cells are 11 wide
    // with one blank column between them, so a first cell at 52 puts the second at 64.
    ASSERT_TRUE(forms::GridCreate(grid, 2, rows, 52, 8, 2, 13, 52, 8, true));
    forms::GridClear(grid);
    forms::GridSetHeader(grid, 1, "X-Value");
    forms::GridSetHeader(grid, 2, "Y-Value");
  }
  // Cell (r, 1) := r, cell (r, 2) := -r.
  void numberRows(int rows) {
    // The opposite signs tell the columns apart, so a text drawn in the wrong column shows up just
    // as one from the wrong row does.
    for (int r = 1; r <= rows; ++r) {
      forms::GridSetCell(grid, r, 1, r);
      forms::GridSetCell(grid, r, 2, -r);
    }
  }
  forms::DataGrid grid;
};

// The limit applies to rows times columns: 3 x 2730 is 8190, one too many, while 3 x 2727 is 8181
// and passes.
TEST_F(DataGridTest, CreationRefusesMoreThan8189CellsAndRaisesTheViewForHeaders) {
  EXPECT_FALSE(forms::GridCreate(grid, 3, 2730, 42, 8, 3, 10, 42, 8, true));
  EXPECT_FALSE(grid.exists);
  ASSERT_TRUE(forms::GridCreate(grid, 3, 2727, 3, 1, 3, 10, 42, 8, true));
  const forms::DataGrid& g = grid;
  EXPECT_EQ(g.rows, 2727);
  EXPECT_EQ(g.cells.size(), 3u * 2727u);
  // Column 3 becomes 6 and row 1 becomes 2. Row numbers start five columns left of the cells, so 6
  // - 5 = 1 is the first screen column, and the headers take the row above the cells.
  EXPECT_EQ(g.left, 6);
  EXPECT_EQ(g.top, 2);
  EXPECT_EQ(g.columnTypes, std::vector<forms::GridColumnType>(3, 4));
  EXPECT_EQ(g.headers.at(2), "     3     ");

  // Without headers the corner stays as given. The view shrinks to the 3 columns the table has,
  // and the 40 rows asked for become 22 although the table is far longer.
  ASSERT_TRUE(forms::GridCreate(grid, 3, 2727, 3, 1, 9, 40, 42, 8, false));
  EXPECT_EQ(grid.left, 3);
  EXPECT_EQ(grid.top, 1);
  EXPECT_EQ(grid.visibleRows, 22);
  EXPECT_EQ(grid.visibleCols, 3);
  // A table shorter than the view limits it as well: 13 rows are asked for, 5 exist.
  ASSERT_TRUE(forms::GridCreate(grid, 2, 5, 52, 8, 2, 13, 52, 8, true));
  EXPECT_EQ(grid.visibleRows, 5);
}

TEST_F(DataGridTest, CellAccessOutsideTheTableReadsZeroAndWritesNothing) {
  ASSERT_TRUE(forms::GridCreate(grid, 2, 3, 52, 8, 2, 13, 52, 8, true));
  forms::GridClear(grid);
  // Rows and columns count from 1, so the pairs try row 0, one row too many, column 0, one column
  // too many, and negative values.
  for (auto [row, col] : std::vector<std::pair<int, int>>{{0, 1}, {4, 1}, {1, 0}, {1, 3}, {-1, -1}}) {
    forms::GridSetCell(grid, row, col, 9);
    EXPECT_EQ(forms::GridGetCell(grid, row, col), 0) << row << "," << col;
  }
  // Reads the whole table back, because a refused write such as (1, 3) could otherwise land
  // unnoticed in a neighbouring cell.
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(forms::GridGetCell(grid, r, c), 0);
  forms::GridSetCell(grid, 3, 2, 0.1L);
  EXPECT_EQ(forms::GridGetCell(grid, 3, 2), pc::Real48(0.1L));  // stored as a 6-byte real
}

// Starts from a refused creation, which leaves exists false, and runs the grid calls on what
// remains.
TEST_F(DataGridTest, WithoutATableEveryCallIsANoOp) {
  EXPECT_FALSE(forms::GridCreate(grid, 3, 2730, 42, 8, 3, 10, 42, 8, true));
  forms::GridClear(grid);
  forms::GridSetHeader(grid, 1, "X");
  forms::GridSetCell(grid, 1, 1, 5);
  EXPECT_EQ(forms::GridGetCell(grid, 1, 1), 0);
  EXPECT_NO_THROW(forms::GridEdit(grid, true, 10));  // no keyboard is open: it reads no key
  // A new screen serves as the reference: equality shows that not even a header or a row number
  // was drawn.
  EXPECT_EQ(pc::screen().saveAll(), pc::TextScreen().saveAll());
}

// A header is fitted to the 11 columns of a cell. Short texts are centred, with an odd blank going
// in front: "ab" gets five before and four behind. A text of ten characters has its single blank
// behind, and a longer one is cut after the eleventh.
TEST_F(DataGridTest, HeaderTexts) {
  struct Case {
    std::string text, stored;
  } cases[] = {
      {"X-Value", "  X-Value  "},      {"", "           "},
      {"123456789", " 123456789 "},    {"1234567890", "1234567890 "},
      {"123456789012", "12345678901"}, {"ab", "     ab    "},
  };
  ASSERT_TRUE(forms::GridCreate(grid, 1, 1, 52, 8, 1, 1, 52, 8, true));
  for (const Case& c : cases) {
    forms::GridSetHeader(grid, 1, c.text);
    EXPECT_EQ(grid.headers.at(0), c.stored) << '"' << c.text << '"';
  }
  // Columns 0 and 2 lie outside this one-column table; the header list must not grow to take them.
  forms::GridSetHeader(grid, 0, "no");
  forms::GridSetHeader(grid, 2, "no");
  EXPECT_EQ(grid.headers.size(), 1u);
}

// The type is the number of decimals in fixed notation. Each type has a band of magnitudes: type 4
// shows 0.001 to 99999.9999 fixed, so 0.0005 turns scientific although four decimals could hold
// it. Zero is fixed for types 0 and 4, but types 9 and 12 give scientific text even for 0 and 2.
TEST_F(DataGridTest, CellTextsFixedInTheTypesBandElseScientific) {
  struct Case {
    long double value;
    forms::GridColumnType type;
    std::string text;
  } cases[] = {
      {0, 4, "     0.0000"},
      {0.001L, 4, "     0.0010"},
      {-99999.9999L, 4, "-99999.9999"},
      {99999.9999L, 4, " 99999.9999"},
      {125, 4, "   125.0000"},
      {0.0005L, 4, " 5.0000E-04"},
      {100000, 4, " 1.0000E+05"},
      {-123456.7L, 4, "-1.2346E+05"},
      {1.7e38L, 4, " 1.7000E+38"},
      {9999999999.0L, 0, " 9999999999"},
      {-1, 0, "         -1"},
      {0.5L, 0, " 5.0000E-01"},
      {0, 0, "          0"},
      {1, 1, "        1.0"},
      {99999999.9L, 1, " 99999999.9"},
      {0.9L, 1, " 9.0000E-01"},
      {1e-7L, 8, " 0.00000010"},
      {0.5L, 8, " 0.50000000"},
      {1.5L, 8, " 1.50000000"},
      {10, 8, " 1.0000E+01"},
      {0, 9, " 0.0000E+00"},
      {2, 12, " 2.0000E+00"},
  };
  // The value becomes a 6-byte real first, as a stored cell would, so the text is checked with
  // that rounding included.
  for (const Case& c : cases)
    EXPECT_EQ(forms::GridCellText(pc::Real48(c.value), c.type), c.text) << double(c.value) << " type " << c.type;
}

TEST_F(DataGridTest, ViewOfTheShellTableWithHeadersRowNumbersAndTheCurrentCell) {
  createShellTable();
  open("<Esc>");
  // The 3 is the last row in use, far below the table's 2001; true allows cells to be changed.
  forms::GridEdit(grid, true, 3);
  EXPECT_EQ(screenText(52, 7, 11), "  X-Value  ");
  EXPECT_EQ(screenText(64, 7, 11), "  Y-Value  ");
  EXPECT_TRUE(screenAttrs(52, 7, 11, 0x0F));
  EXPECT_EQ(screenText(47, 8, 4), "   1");
  EXPECT_TRUE(screenAttrs(47, 8, 4, 0x0F));
  EXPECT_EQ(screenText(52, 8, 23), "     0.0000      0.0000");
  EXPECT_TRUE(screenAttrs(52, 8, 11, 0x70));
  // Starts at column 63 to include the gap: the highlight must end exactly with the first cell.
  EXPECT_TRUE(screenAttrs(63, 8, 12, 0x07));
  EXPECT_EQ(screenText(52, 9, 11), "     0.0000");
  EXPECT_TRUE(screenAttrs(52, 9, 11, 0x07));
  // Row numbers for every view row, cells only up to the last row.
  EXPECT_EQ(screenText(47, 20, 4), "  13");
  EXPECT_EQ(screenText(52, 11, 23), std::string(23, ' '));
  EXPECT_EQ(pc::screen().cursorCol(), 52 + 15);  // behind the blanks over the input line
  EXPECT_EQ(pc::screen().cursorRow(), 6);
  EXPECT_EQ(pc::console().textAttr(), 0x07);
}

TEST_F(DataGridTest, ANumberTypedAndEnteredIsStoredAndShown) {
  createShellTable();
  // Traced: 12.5E1 gives 125. Leading blanks are accepted, and the backspace turns "  -7" into "
  // -", so the 8 makes -8. Left and Down then reach (2, 1), where .5 needs no leading zero.
  open("12.5E1<Dump><Enter><Right>  -7<BS>8<Enter><Left><Down>.5<Enter><Esc>");
  forms::GridEdit(grid, true, 3);
  EXPECT_EQ(forms::GridGetCell(grid, 1, 1), 125);
  EXPECT_EQ(forms::GridGetCell(grid, 1, 2), -8);
  EXPECT_EQ(forms::GridGetCell(grid, 2, 1), 0.5L);
  EXPECT_EQ(screenText(52, 8, 23), "   125.0000     -8.0000");
  // The current cell is now (2, 1), so all of row 1 must be back in the normal colour.
  EXPECT_TRUE(screenAttrs(52, 8, 23, 0x07));
  EXPECT_EQ(screenText(52, 9, 11), "     0.5000");
  EXPECT_TRUE(screenAttrs(52, 9, 11, 0x70));
  EXPECT_EQ(screenText(52, 6, 15), std::string(15, ' '));
  EXPECT_TRUE(backend_->tones().empty());
  std::vector<Dump> d = dumps();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(textAt(d[0], 52, 6, 7), "12.5E1 ");  // the echo, with the cursor behind it
  EXPECT_EQ(d[0].cursorCol, 58);
  EXPECT_EQ(d[0].cursorRow, 6);
}

TEST_F(DataGridTest, AnInputThatDoesNotConvertSoundsTheErrorTonesAndKeepsTheCell) {
  // A trailing blank is refused although leading ones pass, and 1E40 is beyond the largest 6-byte
  // real, about 1.7E38.
  const char* refused[] = {"", "   ", "abc", "1E", "1.2.3", "7 ", "1E40", "-", "1,5"};
  for (const char* text : refused) {
    createShellTable();
    forms::GridSetCell(grid, 1, 1, 3);
    pc::HeadlessBackend* b = open(std::string(text) + "<Enter><Esc>");
    forms::GridEdit(grid, true, 3);
    EXPECT_EQ(forms::GridGetCell(grid, 1, 1), 3) << '"' << text << '"';
    ASSERT_EQ(b->tones().size(), 2u) << '"' << text << '"';
    EXPECT_EQ(b->tones()[0].hz, 1000);
    EXPECT_EQ(b->tones()[0].ms, 200);
    EXPECT_EQ(b->tones()[1].hz, 1000);
    EXPECT_EQ(b->tones()[1].ms, 350);
    // The sequence is a 200 ms tone, a 100 ms pause, a 350 ms tone and a 500 ms wait. Esc is read
    // only after that wait and adds no time of its own.
    EXPECT_EQ(b->tones()[1].atMs - b->tones()[0].atMs, 200 + 100);
    EXPECT_EQ(b->virtualMs() - b->tones()[1].atMs, 350 + 500);
    EXPECT_EQ(screenText(52, 8, 11), "     3.0000");
  }
}

// From column 52 the input row has room for 29 characters, so the other 51 of the 80 kept run on
// into columns 1 to 51 of row 7. Clearing must follow them there.
TEST_F(DataGridTest, TheEchoIsClearedOverAllItsLength) {
  createShellTable();
  std::string longInput = repeat("1234567890", 9);  // 90 typed, 80 kept
  open(longInput + "<Dump><Up><Esc>");
  forms::GridEdit(grid, true, 3);
  std::vector<Dump> d = dumps();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(textAt(d[0], 52, 6, 29), "12345678901234567890123456789");
  EXPECT_EQ(textAt(d[0], 1, 7, 51), "012345678901234567890123456789012345678901234567890");
  // This blank is the first character of the centred "X-Value" header; an 81st digit would have
  // overwritten it.
  EXPECT_EQ(textAt(d[0], 52, 7, 1), " ");  // the 81st and later characters were refused
  EXPECT_EQ(screenText(52, 6, 29), std::string(29, ' '));
  EXPECT_EQ(screenText(1, 7, 51), std::string(51, ' '));
}

TEST_F(DataGridTest, ScrollingThroughTwoThousandRows) {
  createShellTable();
  numberRows(2000);
  // From row 1, 13 Downs reach row 14 and scroll the 13-row view to start at row 2. Another 1986
  // reach row 2000, with the view at 1988, and one more changes nothing. Twelve Ups climb to the
  // view's top without scrolling; the next scrolls to 1987. Home goes to (1, 1), End to (2000, 2).
  open(repeat("<Down>", 13) + "<Dump>" + repeat("<Down>", 1986) + "<Dump><Down><Dump>" + repeat("<Up>", 12) +
       "<Up><Dump><Home><Dump><End><Dump><Esc>");
  forms::GridEdit(grid, false, 2000);
  std::vector<Dump> d = dumps();
  ASSERT_EQ(d.size(), 6u);
  struct View {
    int firstRow, currentViewRow, currentCol;
  } expected[] = {{2, 13, 1}, {1988, 13, 1}, {1988, 13, 1}, {1987, 1, 1}, {1, 1, 1}, {1988, 13, 2}};
  for (std::size_t i = 0; i < d.size(); ++i) {
    SCOPED_TRACE("dump " + std::to_string(i + 1));
    const View& v = expected[i];
    for (int r = 0; r < 13; ++r) {
      int row = v.firstRow + r;
      EXPECT_EQ(textAt(d[i], 47, 8 + r, 4), forms::IntegerToText(row, 4));
      EXPECT_EQ(textAt(d[i], 52, 8 + r, 23), forms::GridCellText(row, 4) + " " + forms::GridCellText(-row, 4));
      // Checks both cells of each view row, so a highlight left behind by an earlier move fails
      // too.
      for (int c = 1; c <= 2; ++c) {
        bool current = r + 1 == v.currentViewRow && c == v.currentCol;
        EXPECT_EQ(d[i].at(52 + (c - 1) * 12, 8 + r).attr, current ? 0x70 : 0x07) << "row " << row << " col " << c;
      }
    }
  }
  EXPECT_TRUE(backend_->tones().empty());
}

TEST_F(DataGridTest, MovesStopAtLastRowAndLastColumnAndLeaveRowsBelowAlone) {
  createShellTable();
  numberRows(5);
  // The five rows in use fill screen rows 8 to 12. Marking the rows below in a colour the grid
  // does not use here shows whether drawing touches them.
  for (int row = 13; row <= 20; ++row) pc::screen().writeText(52, row, "old", 0x1E);
  open("<End><Dump><Down><Right><Dump><Home><Up><Left><Dump>1<Enter><Down><Right><Dump><Ctrl-End>");
  forms::GridEdit(grid, false, 5);
  std::vector<Dump> d = dumps();
  ASSERT_EQ(d.size(), 4u);
  for (const Dump& dump : {d[0], d[1]}) {
    EXPECT_EQ(dump.at(64, 12).attr, 0x70);  // (5, 2)
    EXPECT_EQ(textAt(dump, 64, 12, 11), "    -5.0000");
    EXPECT_EQ(textAt(dump, 47, 8, 4), "   1");  // the view starts at row 1
    EXPECT_EQ(textAt(dump, 47, 20, 4), "  13");
    for (int row = 13; row <= 20; ++row) {
      EXPECT_EQ(textAt(dump, 52, row, 3), "old");
      EXPECT_EQ(dump.at(52, row).attr, 0x1E);
    }
  }
  EXPECT_EQ(d[2].at(52, 8).attr, 0x70);  // Home, and Up and Left there change nothing
  EXPECT_EQ(d[2].at(64, 12).attr, 0x07);
  EXPECT_EQ(d[3].at(64, 9).attr, 0x70);  // looking only: '1' and Enter did nothing
  EXPECT_EQ(textAt(d[3], 52, 6, 1), " ");
  EXPECT_EQ(forms::GridGetCell(grid, 1, 1), 1);
  EXPECT_TRUE(backend_->tones().empty());
}

TEST_F(DataGridTest, PagesOfRowsAndColumns) {
  ASSERT_TRUE(forms::GridCreate(grid, 8, 100, 10, 8, 3, 13, 10, 8, true));
  forms::GridClear(grid);
  // With at most 8 columns, row * 10 + column differs for every cell, so a text identifies the
  // cell it came from.
  for (int r = 1; r <= 100; ++r)
    for (int c = 1; c <= 8; ++c) forms::GridSetCell(grid, r, c, r * 10 + c);
  open("<PgDn><Dump><PgUp><Dump>" + repeat("<PgDn>", 6) +
       "<Dump><PgDn><Dump>"
       "<Ctrl-Right><Dump><Ctrl-Right><Dump><Ctrl-Left><Dump><Esc>");
  forms::GridEdit(grid, true, 100);
  std::vector<Dump> d = dumps();
  ASSERT_EQ(d.size(), 7u);
  // PgDn moves the view by its 13 rows: 1, 14, and 79 after six from the top. The seventh would
  // start at 92, so the view stops at 88 with the cursor on row 100. Ctrl-Right moves by 3
  // columns, from 1 to 4, then stops at 6 with the cursor on column 8; Ctrl-Left goes back to 3
  // and keeps the cursor's place in the view.
  struct View {
    int firstRow, currentViewRow, firstCol, currentViewCol;
  } expected[] = {{14, 1, 1, 1},  {1, 1, 1, 1},   {79, 1, 1, 1}, {88, 13, 1, 1},
                  {88, 13, 4, 1}, {88, 13, 6, 3}, {88, 13, 3, 3}};
  for (std::size_t i = 0; i < d.size(); ++i) {
    SCOPED_TRACE("dump " + std::to_string(i + 1));
    const View& v = expected[i];
    EXPECT_EQ(textAt(d[i], 5, 8, 4), forms::IntegerToText(v.firstRow, 4));
    EXPECT_EQ(textAt(d[i], 10, 7, 11), forms::GridHeaderText(std::to_string(v.firstCol)));
    int x = 10 + (v.currentViewCol - 1) * 12, y = 8 + v.currentViewRow - 1;
    int row = v.firstRow + v.currentViewRow - 1, col = v.firstCol + v.currentViewCol - 1;
    EXPECT_EQ(d[i].at(x, y).attr, 0x70);
    EXPECT_EQ(textAt(d[i], x, y, 11), forms::GridCellText(row * 10 + col, 4));
  }
}

// A last row of 0 leaves no current cell. The headers still appear, but the 5 and Enter store
// nothing and sound no error.
TEST_F(DataGridTest, WithNoRowsOnlyEscAndCtrlEndAct) {
  createShellTable();
  open("<Down><End><PgDn>5<Enter><Ctrl-End>");
  forms::GridEdit(grid, true, 0);
  EXPECT_EQ(screenText(52, 7, 11), "  X-Value  ");
  EXPECT_EQ(screenText(52, 8, 23), std::string(23, ' '));
  EXPECT_EQ(forms::GridGetCell(grid, 1, 1), 0);
  EXPECT_TRUE(backend_->tones().empty());
}

// End must go to row 20, not 500; the 7 stored in (20, 2) proves where the cursor stood.
TEST_F(DataGridTest, ALastRowBeyondTheTableIsLimitedToIt) {
  createShellTable(20);
  numberRows(20);
  open("<End>7<Enter><Esc>");
  forms::GridEdit(grid, true, 500);
  EXPECT_EQ(forms::GridGetCell(grid, 20, 2), 7);
  EXPECT_EQ(screenText(47, 20, 4), "  20");
}

}  // namespace
