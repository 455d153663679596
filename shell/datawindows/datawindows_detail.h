// Pieces shared by the data-window sources; not part of the unit's interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/datawindows/datawindows.h"

namespace shell::detail {

// Text at (col, row) of the text window, as SayGet positions its GETs.
void WriteAt(int col, int row, std::string_view text, std::uint8_t attr);

// The pairs (i, j), i < j, of n spins in the order of their GETs and file lines.
struct SpinPair {
  int i, j;
};
std::vector<SpinPair> SpinPairs(int spins);

// The screen row of operator p (from 1) when operator `top` is the first listed;
// operators outside the list's rows are not on the screen.
int OperatorRow(int p, int top);
bool OperatorShown(int p, int top);
// Operator p's number, '.', N1 and N2 on its row (nothing when it is not shown).
void WriteOperatorHead(const Dataset& d, int p, int top, std::uint8_t attr);
// The list rows blanked, then the operators from `top` on as far as the rows reach.
void DrawOperatorList(const Dataset& d, int top, std::uint8_t attr);
// The number of operators the group's classes hold (at most 24).
int OperatorsOfGroup(const Dataset& d);

// Takes window `window`'s values from the form into the Dataset, each only when it lies
// within its limits; says what stayed out, one text each.
std::vector<std::string> CommitDataWindow(int window, const DataWindowForm& form, Dataset& data);

}  // namespace shell::detail
