/*
 * Computes reference spectra by brute force and sets up permutation groups for the engine tests. A
 * spin system becomes a dense column-major 2^N matrix, from which one Fz sector is cut out and
 * diagonalised with LAPACK, without the engine's symmetry or block code. The same system can be
 * turned into engine parameters, so both sides start from equal input. The group helpers do call
 * the engine, first to analyse a group, then to count or build a species' functions in a block.
 */
#include "tests/engine/reference.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

// The two trailing size_t values are the hidden lengths of the Fortran strings jobz and uplo,
// passed after the declared arguments.
extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w,
                       double* work, const int* lwork, int* info, std::size_t, std::size_t);

namespace enginetest {

using engine::StateCode;

ReferenceEigen LapackEigen(int n, std::vector<double> columnMajor) {
  ReferenceEigen r;
  r.values.assign(n, 0.0);
  // dsyev needs at least max(1, 3n - 1) doubles of workspace, so 3n is enough.
  int lwork = std::max(1, 3 * n);
  std::vector<double> work(lwork);
  int info = 0;
  dsyev_("V", "L", &n, columnMajor.data(), &n, r.values.data(), work.data(), &lwork, &info, 1, 1);
  if (info != 0) throw std::runtime_error("dsyev failed");
  // With job "V" dsyev has overwritten the matrix with the eigenvectors, column k belonging to
  // values[k].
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
void AddProduct(std::vector<double>& h, int n, double factor, int a, const SpinMatrix& opA, int b,
                const SpinMatrix& opB) {
  const int dim = 1 << n;
  for (int r = 0; r < dim; ++r) {
    for (int c = 0; c < dim; ++c) {
      double v = factor;
      for (int k = 0; k < n && v != 0.0; ++k) {
        // Spin k (from 0) sits at bit n - 1 - k, with 1 for alpha: for n = 3, code 6 (110) has the
        // first two spins alpha.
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
    // Spins of unlike iso keep only the Iz Iz part. For J = 10 and D = 1 its factor is 12, which
    // gives +3 on the diagonal for parallel and -3 for antiparallel spins; like spins also get 4.5
    // between the two antiparallel states.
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

// A sector can be solved alone because the terms of FullHamiltonian keep the number of alpha
// spins: each raise is paired with a lower. Three spins with one beta give codes 3, 5, 6.
Sector SolveSector(const std::vector<double>& full, int spins, int betaSpins) {
  const int dim = 1 << spins;
  Sector sector;
  for (int code = 0; code < dim; ++code) {
    if (spins - std::popcount(static_cast<unsigned>(code)) == betaSpins) sector.codes.push_back(code);
  }
  const int m = static_cast<int>(sector.codes.size());
  std::vector<double> h(static_cast<std::size_t>(m) * m);
  for (int r = 0; r < m; ++r) {
    for (int c = 0; c < m; ++c) {
      h[static_cast<std::size_t>(c) * m + r] = full[static_cast<std::size_t>(sector.codes[c]) * dim + sector.codes[r]];
    }
  }
  sector.eigen = LapackEigen(m, h);
  return sector;
}

std::vector<double> SectorEigenvalues(const SpinSystem& s, int betaSpins) {
  return SolveSector(FullHamiltonian(s), s.size(), betaSpins).eigen.values;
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
  // Runs after all given J and D are stored, and visits each pair i < j once, including pairs
  // without a coupling entry.
  for (int i = 1; i < s.size(); ++i) {
    for (int j = i + 1; j <= s.size(); ++j) engine::TransformCoupling(p, i, j);
  }
  return p;
}

CaseGroup analyseGroup(const Group& g, int spinCount) {
  engine::RecordBuffer report;
  CaseGroup c;
  c.symmetry = analyseSymmetry(datasetLines(g, spinCount), report);
  c.dimensions = engine::ComputeBlockDimensions(c.symmetry, nullptr);
  engine::CompactOperators(c.symmetry);
  return c;
}

namespace {

Group Mirror(const std::vector<std::vector<int>>& cycles) {
  return {"CS", {1, 1}, {{"A", {1, 1}}, {"B", {1, -1}}}, {{}, cycles}};
}

}  // namespace

CaseGroup C1(int spins) { return analyseGroup(c1(), spins); }
CaseGroup SwapGroup() { return analyseGroup(c2(), 2); }
CaseGroup PairSwapGroup() { return analyseGroup(c2(), 3); }
CaseGroup AB2Group() { return analyseGroup(Mirror({{2, 3}}), 3); }
CaseGroup AAprimeBBprimeGroup() { return analyseGroup(Mirror({{1, 2}, {3, 4}}), 4); }
CaseGroup C3v() { return analyseGroup(c3v(), 3); }
CaseGroup C3() { return analyseGroup(c3(), 3); }
CaseGroup RingGroup() { return analyseGroup(c6v(), 6); }

int FunctionCount(const CaseGroup& g, int species, int block) {
  // The degeneracy step changes the dimensions it is given, so it works on a copy and g can be
  // queried again for any block.
  engine::BlockDimensions d = g.dimensions;
  engine::ApplyDegeneracy(g.symmetry, d, species, block - 1);
  return d.blockDimension.at(species).at(block - 1);
}

std::vector<engine::BlockFunction> BlockFunctionsOf(const CaseGroup& g, int species, const engine::ProductBasis& basis,
                                                    int block) {
  const int dimension = FunctionCount(g, species, block);
  if (dimension == 0) return {};
  engine::RecordBuffer report;
  return engine::BuildBlockFunctions(engine::BlockStates(basis, block), basis.spinCount, g.symmetry.operatorList,
                                     g.symmetry.expandedCharacterTable.at(species), dimension, report);
}

}  // namespace enginetest
