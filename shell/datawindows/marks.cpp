// The equivalence marks: Alt+F2 in window 2, and what a new spin count does to the marks
// and the operators. The Y/N hook of window 7.
#include "forms/sayget.h"
#include "shell/datawindows/datawindows.h"
#include "shell/datawindows/datawindows_detail.h"

namespace shell {

namespace detail {

// Four spins give (1,2) (1,3) (1,4) (2,3) (2,4) (3,4); fewer than two give none. gridGets adds its
// GETs in this order and ToggleEquivalenceMark counts back through it, so the two must keep using
// the same list.
std::vector<SpinPair> SpinPairs(int spins) {
  std::vector<SpinPair> pairs;
  for (int i = 1; i < spins && i < kMaxSpins; ++i)
    for (int j = i + 1; j <= spins && j <= kMaxSpins; ++j) pairs.push_back({i, j});
  return pairs;
}

}  // namespace detail

void ToggleEquivalenceMark(const forms::SayGetForm& form, Dataset& values, std::uint8_t sayAttr) {
  const int g = form.SayGetCurrentGet;
  const int n = values.spinCount;
  auto toggle = [&](bool& mark, int col, int row) {
    mark = !mark;
    detail::WriteAt(col, row, mark ? "*" : " ", sayAttr);
  };
  // GETs 1 to n are iso-values and have no mark; n + 1 to 2n are the frequencies. With 4 spins GET
  // 6 is frequency 2, its mark on row 6.
  if (g > n && g <= 2 * n) {
    const int i = g - n;
    toggle(values.marks.at(0).at(std::size_t(i)), 66, i + 4);
    return;
  }
  const std::vector<detail::SpinPair> pairs = detail::SpinPairs(n);
  // With 4 spins GET 12 gives c = 4, the pair (2,3), whose mark stands at column 24, row 17, just
  // where gridGets drew it.
  const int c = g - 2 * n;  // the pair's place in the GET order, from 1
  if (c >= 1 && c <= int(pairs.size())) {
    const detail::SpinPair p = pairs.at(std::size_t(c - 1));
    toggle(values.marks.at(std::size_t(p.i)).at(std::size_t(p.j)), 11 * p.j - 9, p.i + 15);
  }
}

void ValidateYesNo(forms::SayGetForm& form) {
  const std::string* text = form.SayGetEditBuffer;
  // The test for empty text is needed because find() reports an empty string at position 0, which
  // would pass as valid.
  form.SayGetValidResult = text != nullptr && !text->empty() && std::string("Y~N~").find(*text) != std::string::npos;
}

void ApplySpinCountChange(Dataset& dataset, int previousSpins) {
  const int n = dataset.spinCount;
  if (n == previousSpins) return;
  // Operators list spins by number, so any change of the count resets them all to the identity.
  for (PermutationOperator& op : dataset.operators) op = IdentityOperator(n);
  if (n < previousSpins) return;
  for (int s = previousSpins + 1; s <= n && s <= kMaxSpins; ++s) dataset.marks.at(0).at(std::size_t(s)) = false;
  // As i < j, testing j alone catches every pair with an added spin. Going from 3 to 5 spins
  // clears the pairs with j = 4 or 5 and keeps (1,2), (1,3) and (2,3).
  for (const detail::SpinPair& p : detail::SpinPairs(n))
    if (p.j > previousSpins) dataset.marks.at(std::size_t(p.i)).at(std::size_t(p.j)) = false;
}

}  // namespace shell
