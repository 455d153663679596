// The spin Hamiltonian applied to product functions and the packed block matrix.
#include <algorithm>
#include <stdexcept>

#include "engine/hamiltonian.h"

namespace engine {

void HamiltonianElement(const SpinParameters& p, StateCode code, double c,
                        std::vector<Term>& list) {
  const int n = p.spinCount;
  // The loops below stay within the tables' kMaxSpins.
  if (n < 0 || n > kMaxSpins) throw std::out_of_range("HamiltonianElement: spin count");
  std::array<int, kMaxSpins> alpha{};
  for (int k = 0; k < n; ++k) alpha[k] = (code >> (n - 1 - k)) & 1;
  double diagonal = 0.0;
  for (int k = 0; k < n; ++k) diagonal += (alpha[k] - 0.5) * p.w[k];
  for (int j = 0; j < n; ++j) {
    for (int k = j + 1; k < n; ++k) {
      diagonal += p.j[j][k] * (alpha[j] - 0.5) * (alpha[k] - 0.5);
    }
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

std::vector<double> BuildBlockMatrix(const std::vector<BlockFunction>& functions,
                                     const SpinParameters& p) {
  const int m = static_cast<int>(functions.size());
  std::vector<double> a(PackedIndex(m, 0), 0.0);  // every (i, j <= i < m) lies within
  std::vector<Term> list;
  for (int i = 0; i < m; ++i) {
    list.clear();
    for (const Term& t : functions[i]) HamiltonianElement(p, t.code, t.coefficient, list);
    // Sorted by code, so that each term of a function J finds its entries at once.
    std::stable_sort(list.begin(), list.end(),
                     [](const Term& x, const Term& y) { return x.code < y.code; });
    for (int j = 0; j <= i; ++j) {
      double sum = 0.0;
      for (const Term& u : functions[j]) {
        auto entry = std::lower_bound(list.begin(), list.end(), u.code,
                                      [](const Term& t, StateCode code) { return t.code < code; });
        for (; entry != list.end() && entry->code == u.code; ++entry) {
          sum += u.coefficient * entry->coefficient;
        }
      }
      a[PackedIndex(i, j)] += sum;
    }
  }
  return a;
}

EigenSystem HAMMAT(const std::vector<BlockFunction>& functions, const SpinParameters& p,
                   RecordSink& report, int iterationLimit) {
  const int m = static_cast<int>(functions.size());
  EigenSystem result = SolvePackedSymmetric(m, BuildBlockMatrix(functions, p), iterationLimit);
  if (result.error != 0) writeFormatted(report, "(' =>=> ERROR IN HAMMAT <=<=',I4)"_fmt, {result.error});
  return result;
}

}  // namespace engine
