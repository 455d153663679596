// The spin Hamiltonian applied to product functions and the packed block matrix.
#include <algorithm>
#include <stdexcept>

#include "engine/hamiltonian.h"

namespace engine {

void HamiltonianElement(const SpinParameters& p, StateCode code, double c, std::vector<Term>& list) {
  const int n = p.spinCount;
  // The loops below stay within the tables' kMaxSpins.
  if (n < 0 || n > kMaxSpins) throw std::out_of_range("HamiltonianElement: spin count");
  std::array<int, kMaxSpins> alpha{};
  for (int k = 0; k < n; ++k) alpha[k] = (code >> (n - 1 - k)) & 1;
  double diagonal = 0.0;
  for (int k = 0; k < n; ++k) diagonal += (alpha[k] - 0.5) * p.w[k];
  for (int j = 0; j < n; ++j) {
    for (int k = j + 1; k < n; ++k) { diagonal += p.j[j][k] * (alpha[j] - 0.5) * (alpha[k] - 0.5); }
  }
  list.push_back(Term{code, c * diagonal});
  for (int j = 0; j < n; ++j) {
    for (int k = j + 1; k < n; ++k) {
      const double flipFlop = p.j[k][j];
      if (flipFlop == 0.0 || alpha[j] == alpha[k]) continue;
      const StateCode swapped = code ^ (StateCode{1} << (n - 1 - j)) ^ (StateCode{1} << (n - 1 - k));
      list.push_back(Term{swapped, c * flipFlop});
    }
  }
}

SquareMatrix BuildBlockMatrix(const std::vector<BlockFunction>& functions, const SpinParameters& p) {
  const int m = static_cast<int>(functions.size());
  SquareMatrix a(m);
  const TermIndex index = BuildTermIndex(functions);
  std::vector<Term> list;
  TermMatches found;
  for (int i = 0; i < m; ++i) {
    list.clear();
    for (const Term& t : functions[static_cast<std::size_t>(i)]) HamiltonianElement(p, t.code, t.coefficient, list);
    // Element (i, j) sums over function j's terms and, for each, over H's entries of
    // its code; the elements without a match stay 0.
    MatchTerms(index, list, i, found);
    const std::vector<TermMatch>& matches = found.list;
    for (std::size_t k = 0; k < matches.size();) {
      const int j = matches[k].function;
      double sum = 0.0;
      for (; k < matches.size() && matches[k].function == j; ++k) sum += matches[k].value;
      a.at(i, j) = sum;
      a.at(j, i) = sum;
    }
  }
  return a;
}

EigenSystem HAMMAT(const std::vector<BlockFunction>& functions, const SpinParameters& p, RecordSink& report,
                   int iterationLimit) {
  EigenSystem result = SolveSymmetric(BuildBlockMatrix(functions, p), iterationLimit);
  if (result.error != 0) WriteFormatted(report, "(' =>=> ERROR IN HAMMAT <=<=',I4)"_fmt, {result.error});
  return result;
}

}  // namespace engine
