#include "tests/engine/reference.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda,
                       double* w, double* work, const int* lwork, int* info, std::size_t,
                       std::size_t);

namespace enginetest {

using engine::StateCode;

ReferenceEigen LapackEigen(int n, std::vector<double> columnMajor) {
  ReferenceEigen r;
  r.values.assign(n, 0.0);
  int lwork = std::max(1, 3 * n);
  std::vector<double> work(lwork);
  int info = 0;
  dsyev_("V", "L", &n, columnMajor.data(), &n, r.values.data(), work.data(), &lwork, &info, 1, 1);
  if (info != 0) throw std::runtime_error("dsyev failed");
  r.vectors = std::move(columnMajor);
  return r;
}

namespace {

// A single-spin operator in the basis (beta, alpha) = (0, 1).
using SpinMatrix = std::array<std::array<double, 2>, 2>;
constexpr SpinMatrix kOne{{{1, 0}, {0, 1}}};
constexpr SpinMatrix kIz{{{-0.5, 0}, {0, 0.5}}};
constexpr SpinMatrix kRaise{{{0, 0}, {1, 0}}};
constexpr SpinMatrix kLower{{{0, 1}, {0, 0}}};

// Adds factor x (op on spin a) (op2 on spin b) to the full matrix; a = b = -1 for none.
void AddProduct(std::vector<double>& h, int n, double factor, int a, const SpinMatrix& opA,
                int b, const SpinMatrix& opB) {
  const int dim = 1 << n;
  for (int r = 0; r < dim; ++r) {
    for (int c = 0; c < dim; ++c) {
      double v = factor;
      for (int k = 0; k < n && v != 0.0; ++k) {
        const int br = (r >> (n - 1 - k)) & 1;
        const int bc = (c >> (n - 1 - k)) & 1;
        const SpinMatrix& op = k == a ? opA : (k == b ? opB : kOne);
        v *= op[br][bc];
      }
      h[static_cast<std::size_t>(c) * dim + r] += v;
    }
  }
}

}  // namespace

std::vector<double> FullHamiltonian(const SpinSystem& s) {
  const int n = s.size();
  const int dim = 1 << n;
  std::vector<double> h(static_cast<std::size_t>(dim) * dim, 0.0);
  for (int k = 0; k < n; ++k) AddProduct(h, n, s.w[k], k, kIz, -1, kOne);
  for (const auto& c : s.couplings) {
    const int a = c.i - 1;
    const int b = c.j - 1;
    if (s.iso[a] == s.iso[b]) {
      // J I.I + D (3 Iz Iz - I.I), with I.I = Iz Iz + (I+ I- + I- I+)/2.
      AddProduct(h, n, c.j_hz + 2 * c.d_hz, a, kIz, b, kIz);
      AddProduct(h, n, (c.j_hz - c.d_hz) / 2, a, kRaise, b, kLower);
      AddProduct(h, n, (c.j_hz - c.d_hz) / 2, a, kLower, b, kRaise);
    } else {
      AddProduct(h, n, c.j_hz + 2 * c.d_hz, a, kIz, b, kIz);
    }
  }
  return h;
}

std::vector<double> SectorEigenvalues(const SpinSystem& s, int betaSpins) {
  const int n = s.size();
  const int dim = 1 << n;
  const std::vector<double> full = FullHamiltonian(s);
  std::vector<int> states;
  for (int code = 0; code < dim; ++code) {
    if (n - std::popcount(static_cast<unsigned>(code)) == betaSpins) states.push_back(code);
  }
  const int m = static_cast<int>(states.size());
  std::vector<double> sector(static_cast<std::size_t>(m) * m);
  for (int r = 0; r < m; ++r) {
    for (int c = 0; c < m; ++c) {
      sector[static_cast<std::size_t>(c) * m + r] =
          full[static_cast<std::size_t>(states[c]) * dim + states[r]];
    }
  }
  return LapackEigen(m, sector).values;
}

engine::SpinParameters Parameters(const SpinSystem& s) {
  engine::SpinParameters p;
  p.spinCount = s.size();
  for (int k = 0; k < s.size(); ++k) {
    p.w.at(k) = s.w[k];
    p.iso.at(k) = s.iso[k];
  }
  for (const auto& c : s.couplings) {
    p.j.at(c.i - 1).at(c.j - 1) = c.j_hz;
    p.d.at(c.i - 1).at(c.j - 1) = c.d_hz;
  }
  for (int i = 1; i < s.size(); ++i) {
    for (int j = i + 1; j <= s.size(); ++j) engine::TransformCoupling(p, i, j);
  }
  return p;
}

namespace {

std::vector<int> Identity(int spins) {
  std::vector<int> op{spins, 1};
  for (int k = 1; k <= spins; ++k) op.push_back(k);
  return op;
}

// Expands class characters over the class sizes.
std::vector<std::vector<double>> Expand(const std::vector<int>& classSizes,
                                        const std::vector<std::vector<double>>& rows) {
  std::vector<std::vector<double>> expanded;
  for (const auto& row : rows) {
    std::vector<double> e;
    for (std::size_t c = 0; c < classSizes.size(); ++c) e.insert(e.end(), classSizes[c], row[c]);
    expanded.push_back(e);
  }
  return expanded;
}

}  // namespace

Group C1(int spins) { return Group{"C1", {Identity(spins)}, {{1.0}}}; }

Group SwapGroup() {
  return Group{"C2", {Identity(2), {1, 2, 1, 2}}, {{1, 1}, {1, -1}}};
}

Group PairSwapGroup() {
  return Group{"Cs", {Identity(3), {2, 2, 1, 2, 3, 3}}, {{1, 1}, {1, -1}}};
}

Group AB2Group() {
  return Group{"Cs", {Identity(3), {2, 2, 1, 1, 2, 3}}, {{1, 1}, {1, -1}}};
}

Group AAprimeBBprimeGroup() {
  return Group{"C2", {Identity(4), {2, 2, 1, 2, 3, 4}}, {{1, 1}, {1, -1}}};
}

Group C3v() {
  return Group{"C3v",
               {Identity(3), {1, 3, 1, 2, 3}, {1, 3, 1, 3, 2}, {2, 2, 1, 1, 2, 3},
                {2, 2, 1, 3, 2, 2}, {2, 2, 1, 2, 3, 3}},
               Expand({1, 2, 3}, {{1, 1, 1}, {1, 1, -1}, {2, -1, 0}})};
}

Group D6Ring() {
  return Group{"D6",
               {Identity(6),
                {1, 6, 1, 2, 3, 4, 5, 6},
                {1, 6, 1, 6, 5, 4, 3, 2},
                {2, 3, 1, 3, 5, 2, 4, 6},
                {2, 3, 1, 5, 3, 2, 6, 4},
                {3, 2, 1, 4, 2, 5, 3, 6},
                {4, 2, 1, 1, 2, 6, 3, 5, 4, 4},
                {4, 2, 1, 3, 4, 6, 2, 2, 5, 5},
                {4, 2, 2, 4, 1, 5, 3, 3, 6, 6},
                {3, 2, 1, 2, 3, 6, 4, 5},
                {3, 2, 2, 3, 1, 4, 5, 6},
                {3, 2, 3, 4, 2, 5, 1, 6}},
               Expand({1, 2, 2, 1, 3, 3}, {{1, 1, 1, 1, 1, 1},
                                           {1, 1, 1, 1, -1, -1},
                                           {1, -1, 1, -1, 1, -1},
                                           {1, -1, 1, -1, -1, 1},
                                           {2, 1, -1, -2, 0, 0},
                                           {2, -1, -1, 2, 0, 0}})};
}

int IsotypicDimension(const Group& g, std::size_t species, std::span<const StateCode> states,
                      int spins) {
  double sum = 0.0;
  const auto& chi = g.characters.at(species);
  for (std::size_t k = 0; k < g.operators.size(); ++k) {
    int fixed = 0;
    for (const StateCode code : states) {
      if (engine::PermuteProductState(code, spins, g.operators[k]).code == code) ++fixed;
    }
    sum += chi.at(k) * fixed;
  }
  return static_cast<int>(std::lround(chi.at(0) * sum / static_cast<double>(g.operators.size())));
}

std::vector<engine::BlockFunction> BlockFunctionsOf(const Group& g, std::size_t species,
                                                    const engine::ProductBasis& basis, int block) {
  const auto states = engine::BlockStates(basis, block);
  const int n = basis.spinCount;
  const int dimension = IsotypicDimension(g, species, states, n);
  if (dimension == 0) return {};
  if (g.operators.size() == 1) return engine::ProductFunctions(states, dimension);
  return engine::SymmetrizeFunctions(
      engine::PrepareBlock(states, n, g.operators, g.characters.at(species)), dimension);
}

}  // namespace enginetest
