// Submatrix dimensions: the cycle polynomial of each class representative counts the
// product functions it leaves unchanged per Fz block, and the reduction formula turns
// these counts into the number of functions of every species in every block.
#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Keeps a value computed in double within the 32-bit range of the tables.
int saturated(double v) {
  constexpr double kHigh = std::numeric_limits<int>::max();
  constexpr double kLow = std::numeric_limits<int>::min();
  return static_cast<int>(std::clamp(v, kLow, kHigh));
}

}  // namespace

Polynomial CyclePolynomial(int length, int count) {
  Polynomial factor(at(length) + 1, 0);
  factor.front() = 1;
  factor.back() += 1;
  Polynomial p{1};
  for (int c = 0; c < count; ++c) p = MultiplyPolynomials(p, factor);
  return p;
}

Polynomial MultiplyPolynomials(const Polynomial& a, const Polynomial& b) {
  if (a.empty() || b.empty()) return {};
  Polynomial r(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) r[i + j] += a[i] * b[j];
  return r;
}

Polynomial OperatorCharacterPolynomial(const CycleStatistics& stats) {
  // An operator that names no spin at all leaves no coefficient.
  if (stats.fixedPoints == 0 && stats.lengthCount == 0) return {};
  Polynomial p = CyclePolynomial(1, stats.fixedPoints);
  for (int s = 0; s < stats.lengthCount; ++s)
    p = MultiplyPolynomials(p, CyclePolynomial(stats.length.at(at(s)), stats.count.at(at(s))));
  return p;
}

int ReducedDimension(double sum, int groupOrder) {
  double whole = std::trunc(sum + (sum >= 0.0 ? 0.1 : -0.1));
  return saturated(std::trunc(whole / groupOrder));
}

int Binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  long long product = 1;
  for (int i = 1; i <= k; ++i) product = product * (n - k + i) / i;
  return static_cast<int>(product);
}

BlockDimensions ComputeBlockDimensions(const CaseSymmetry& s, RecordSink* report) {
  BlockDimensions d;
  int blocks = s.spinCount + 1;
  for (int j = 0; j < s.classCount; ++j) {
    Polynomial p = OperatorCharacterPolynomial(s.cycleStatistics.at(at(j)));
    p.resize(at(blocks), 0);  // missing coefficients count as 0
    d.classPolynomial.push_back(std::move(p));
  }
  for (int i = 0; i < s.speciesCount; ++i) {
    std::vector<double> sums;
    std::vector<int> reported;
    std::vector<int> used;
    for (int f = 0; f < blocks; ++f) {
      double sum = 0.0;
      for (int j = 0; j < s.classCount; ++j)
        sum += d.classPolynomial[at(j)][at(f)] * s.classCharacterSum.at(at(i)).at(at(j));
      // Characters near the double's range overflow the sum: no dimension follows.
      if (!std::isfinite(sum))
        throw EngineStop{1, "orva: the characters of species " + std::to_string(i + 1) + " (" +
                                s.speciesName.at(at(i)) + ") give no finite submatrix dimension"};
      int dimension = ReducedDimension(sum, s.groupOrder);
      sums.push_back(sum);
      reported.push_back(dimension);
      // A negative count (an invalid table) treats no function; a count above the
      // block's size is kept, so that the block's count diagnostic shows it.
      used.push_back(std::max(dimension, 0));
    }
    d.blockReductionSum.push_back(std::move(sums));
    d.reportedDimension.push_back(std::move(reported));
    d.blockDimension.push_back(std::move(used));
  }
  d.labels = s.speciesName;
  d.labels.emplace_back("NOSM");
  if (report) {
    WriteFormatted(*report, "(/,1X,'DIMENSION OF SUBMATRICES',/)"_fmt);
    WriteFormatted(*report, "(1X,'FZ-VALUE',10(2X,A4))"_fmt, std::vector<FormatArg>(d.labels.begin(), d.labels.end()));
  }
  return d;
}

void WriteDimensionRows(const CaseSymmetry& s, const BlockDimensions& d, RecordSink& report) {
  for (int f = 0; f <= s.spinCount; ++f) {
    std::vector<FormatArg> values{s.spinCount / 2.0 - f};
    for (const std::vector<int>& species : d.reportedDimension) values.emplace_back(species.at(at(f)));
    values.emplace_back(Binomial(s.spinCount, f));
    WriteFormatted(report, "(3X,F5.1,11I6)"_fmt, values);
  }
}

void ApplyDegeneracy(const CaseSymmetry& s, BlockDimensions& d, int species, int block) {
  int& dimension = d.blockDimension.at(at(species)).at(at(block));
  if (dimension == 0 || s.speciesPlusFlag.at(at(species)) == 1.0) return;
  double degeneracy = std::trunc(s.expandedCharacterTable.at(at(species)).at(0) + 0.1);
  dimension = saturated(std::max(dimension * degeneracy, 0.0));
}

}  // namespace engine
