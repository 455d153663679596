// Window 6: the list of permutation operators and EditPermutationOperators.
#include <algorithm>

#include "forms/sayget.h"
#include "forms/sayget_read.h"
#include "forms/textconv.h"
#include "shell/datawindows/datawindows.h"
#include "shell/datawindows/datawindows_detail.h"

namespace shell {
namespace detail {
namespace {

// The cap keeps the element index inside the table whatever the two numbers are: 5 cycles of
// length 7 would be 35 and count as 30.
int elementCount(const PermutationOperator& op) { return std::min(op.cycles * op.cycleLength, kMaxOperatorElements); }

}  // namespace

int OperatorRow(int p, int top) { return kOperatorListTop + p - top; }

// An operator before `top` gets a row above the list and one too far on a row below it; both tests
// are needed.
bool OperatorShown(int p, int top) {
  const int row = OperatorRow(p, top);
  return row >= kOperatorListTop && row < kOperatorListTop + kOperatorListRows;
}

void WriteOperatorHead(const Dataset& d, int p, int top, std::uint8_t attr) {
  if (!OperatorShown(p, top)) return;
  const PermutationOperator& op = d.operators.at(std::size_t(p - 1));
  const int row = OperatorRow(p, top);
  WriteAt(3, row, forms::IntegerToText(p, 2) + ".", attr);
  WriteAt(7, row, forms::IntegerToText(op.cycles, 2), attr);
  WriteAt(10, row, forms::IntegerToText(op.cycleLength, 2), attr);
}

// Two columns per element put number e at 13 + 2e, from 15 for the first to 73 for the thirtieth,
// the same places askElements uses for its GETs. The blanks cover columns 2 to 79 and spare the
// frame.
void DrawOperatorList(const Dataset& d, int top, std::uint8_t attr) {
  for (int row = kOperatorListTop; row < kOperatorListTop + kOperatorListRows; ++row)
    WriteAt(2, row, forms::Blanks(78), attr);
  for (int p = top; p <= OperatorsOfGroup(d) && OperatorShown(p, top); ++p) {
    WriteOperatorHead(d, p, top, attr);
    const PermutationOperator& op = d.operators.at(std::size_t(p - 1));
    for (int e = 1; e <= elementCount(op); ++e)
      WriteAt(13 + 2 * e, OperatorRow(p, top), forms::IntegerToText(op.elements.at(std::size_t(e - 1)), 2), attr);
  }
}

// The class sizes add up to the group's order, so classes of 1, 2 and 3 operations give 6
// operators. Both caps keep later indexing within the arrays.
int OperatorsOfGroup(const Dataset& d) {
  int h = 0;
  for (int c = 0; c < std::min<int>(d.group.classes, kMaxClasses); ++c) h += d.group.classSizes.at(std::size_t(c));
  return std::min(h, kMaxOperators);
}

}  // namespace detail

namespace {

// The operators being entered, with the list scrolled so that the current one is shown.
struct OperatorEditor {
  DataWindowState& state;
  Dataset& ops;  // the form's copy of the Dataset
  // First operator listed. It starts at 1 because ShowDataWindow has just drawn the list from
  // there, and scrollTo alone moves it, redrawing as it does.
  int top = 1;

  std::uint8_t attr() const { return state.colours.sayAttr(); }
  PermutationOperator& op(int p) { return ops.operators.at(std::size_t(p - 1)); }

  // Operator p's row, the list scrolled to show it.
  int scrollTo(int p) {
    if (!detail::OperatorShown(p, top)) {
      // Puts operator p on the last row of the list: in a list of R rows, operator R + 1 makes
      // `top` 2.
      top = p - kOperatorListRows + 1;
      detail::DrawOperatorList(ops, top, attr());
    }
    return detail::OperatorRow(p, top);
  }

  // A new form on operator p's row, with the options set for its READ.
  int newForm(int p) {
    const int row = scrollTo(p);
    SetDataWindowFormOptions(state.sayGet, 1, state.colours);
    // Drops the GETs of the operator before, so that a READ covers one operator's fields and no
    // more.
    forms::SayGetClear(state.sayGet);
    return row;
  }

  // N1 and N2 of operator p, asked again until the operator holds at most 30 spins.
  void askCycles(int p) {
    for (;;) {
      // A fresh form for each round. The refused numbers remain in the form's copy and appear
      // again as the starting values.
      const int row = newForm(p);
      detail::WriteAt(3, row, forms::IntegerToText(p, 2) + ".", attr());
      forms::SayGetAdd(state.sayGet, 7, row, "", &op(p).cycles, forms::SayGetType::Byte, 2, 0);
      forms::SayGetAdd(state.sayGet, 10, row, "", &op(p).cycleLength, forms::SayGetType::Byte, 2, 0);
      forms::SayGetRead(state.sayGet);
      const int count = op(p).cycles * op(p).cycleLength;
      if (count <= kMaxOperatorElements) return;
      forms::SayGetMessage(state.sayGet, "N1 x N2 = " + std::to_string(count) + ": at most " +
                                             std::to_string(kMaxOperatorElements) + " spins  Press any key...");
    }
  }

  void askElements(int p) {
    const int row = newForm(p);
    // Sixty blanks are thirty fields of two columns, so no number of a longer earlier element list
    // stays behind.
    detail::WriteAt(15, row, forms::Blanks(60), attr());
    PermutationOperator& o = op(p);
    for (int e = 1; e <= std::min(o.cycles * o.cycleLength, kMaxOperatorElements); ++e)
      forms::SayGetAdd(state.sayGet, 13 + 2 * e, row, "", &o.elements.at(std::size_t(e - 1)), forms::SayGetType::Byte,
                       2, 0);
    forms::SayGetRead(state.sayGet);
  }
};

}  // namespace

// Walks through the group class by class, with p running on across the classes. N1 and N2 are
// asked for the first operator of a class and the elements for each one: classes of 1 and 3 ask
// for cycles at operators 1 and 2 and for elements at 1 to 4.
void EditPermutationOperators(DataWindowState& state, Dataset& dataset) {
  // Has to come first: it loads the Dataset into state.form.values, the copy that the editor works
  // on.
  ShowDataWindow(state, dataset);
  OperatorEditor editor{state, state.form.values};
  const int h = detail::OperatorsOfGroup(editor.ops);
  int p = 1;
  for (int c = 0; c < std::min<int>(editor.ops.group.classes, kMaxClasses) && p <= h; ++c) {
    const int size = editor.ops.group.classSizes.at(std::size_t(c));
    for (int m = 1; m <= size && p <= h; ++m) {
      if (m == 1) editor.askCycles(p);
      editor.askElements(p);
      ++p;
      // True while the next operator belongs to the same class. The last one of a class copies
      // nothing, as askCycles is about to ask for the next class's numbers.
      if (m < size && p <= h) {
        // The operators of a class share its cycle structure.
        editor.op(p).cycles = editor.op(p - 1).cycles;
        editor.op(p).cycleLength = editor.op(p - 1).cycleLength;
        // Scrolling may move editor.top, so it precedes the write. The head is written in any
        // case, since no redraw happens when the row was already visible and askElements does not
        // show N1 and N2.
        editor.scrollTo(p);
        detail::WriteOperatorHead(editor.ops, p, editor.top, editor.attr());
      }
    }
  }
  // The operators reach the Dataset here in one piece; until then the Dataset keeps its old ones.
  // The redraw then shows the list from operator 1 again.
  dataset.operators = editor.ops.operators;
  ShowDataWindow(state, dataset);
}

}  // namespace shell
