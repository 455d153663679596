// Symmetry-adapted functions of one block: projection, pruning, orthonormalisation.
#include "engine/productbasis.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <stdexcept>

namespace engine {

namespace {

void dropSmallTerms(BlockFunction& f) {
  std::erase_if(f, [](const Term& t) { return std::abs(t.coefficient) < kCoefficientTolerance; });
}

void normalize(BlockFunction& f) {
  double sum = 0.0;
  for (const Term& t : f) sum += t.coefficient * t.coefficient;
  const double norm = std::sqrt(sum);
  for (Term& t : f) t.coefficient /= norm;
}

// Both functions have their terms in ascending code order.
double overlap(const BlockFunction& f, const BlockFunction& g) {
  double s = 0.0;
  auto a = f.begin();
  auto b = g.begin();
  while (a != f.end() && b != g.end()) {
    if (a->code < b->code) {
      ++a;
    } else if (b->code < a->code) {
      ++b;
    } else {
      s += a->coefficient * b->coefficient;
      ++a;
      ++b;
    }
  }
  return s;
}

// f := f - s g, keeping f's terms in ascending code order.
void subtractScaled(BlockFunction& f, const BlockFunction& g, double s) {
  auto at = f.begin();
  for (const Term& term : g) {
    at = std::lower_bound(at, f.end(), term.code, [](const Term& t, StateCode code) { return t.code < code; });
    if (at != f.end() && at->code == term.code) {
      at->coefficient -= s * term.coefficient;
    } else {
      at = f.insert(at, Term{term.code, -s * term.coefficient});
    }
    ++at;
  }
}

}  // namespace

std::vector<BlockFunction> PrepareBlock(std::span<const StateCode> states, int spinCount,
                                        const std::vector<std::vector<int>>& operators,
                                        std::span<const double> characters) {
  if (characters.size() < operators.size()) {
    throw std::out_of_range("PrepareBlock: fewer characters than operators");
  }
  std::vector<BlockFunction> rows;
  rows.reserve(states.size());
  for (const StateCode code : states) {
    BlockFunction row;
    row.reserve(operators.size());
    for (std::size_t j = 0; j < operators.size(); ++j) {
      const StateCode image = j == 0 ? code : PermuteProductState(code, spinCount, operators.at(j)).code;
      row.push_back(Term{image, characters[j]});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void OrthonormalizeFunction(std::vector<BlockFunction>& rows) {
  for (BlockFunction& row : rows) {
    BlockFunction merged;
    for (const Term& t : row) {
      auto same = std::find_if(merged.begin(), merged.end(), [&](const Term& m) { return m.code == t.code; });
      if (same == merged.end()) {
        merged.push_back(t);
      } else {
        same->coefficient += t.coefficient;
      }
    }
    dropSmallTerms(merged);
    row = std::move(merged);
  }
  std::erase_if(rows, [](const BlockFunction& row) { return row.empty(); });
  for (BlockFunction& row : rows) normalize(row);
}

std::vector<BlockFunction> SymmetrizeFunctions(std::vector<BlockFunction> rows, int expectedCount) {
  OrthonormalizeFunction(rows);
  if (expectedCount == 1) {
    if (rows.size() > 1) rows.resize(1);
    return rows;
  }
  for (BlockFunction& row : rows) {
    std::sort(row.begin(), row.end(), [](const Term& a, const Term& b) { return a.code < b.code; });
  }
  // Gram-Schmidt against the kept functions in their order. A function that shares no
  // code with f has an overlap of exactly 0 and is passed over, so only those that do
  // are visited: f's codes only grow, and a function met through a code f gains is
  // visited when it comes after the one that brought the code.
  StateCode largest = 0;
  for (const BlockFunction& row : rows)
    for (const Term& t : row) largest = std::max(largest, t.code);
  std::vector<std::vector<int>> holders(static_cast<std::size_t>(largest) + 1);  // kept, by code
  std::vector<std::size_t> queued;  // for each kept function, the row that queued it, plus 1
  std::priority_queue<int, std::vector<int>, std::greater<>> visit;
  std::vector<BlockFunction> kept;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    BlockFunction& f = rows[r];
    int current = -1;
    auto queueSharing = [&](const BlockFunction& source) {
      for (const Term& t : source)
        for (int g : holders[static_cast<std::size_t>(t.code)])
          if (g > current && queued[static_cast<std::size_t>(g)] != r + 1) {
            queued[static_cast<std::size_t>(g)] = r + 1;
            visit.push(g);
          }
    };
    queueSharing(f);
    while (!visit.empty()) {
      current = visit.top();
      visit.pop();
      const BlockFunction& g = kept[static_cast<std::size_t>(current)];
      const double s = overlap(f, g);
      if (std::abs(s) >= kCoefficientTolerance) {
        subtractScaled(f, g, s);
        queueSharing(g);
      }
    }
    dropSmallTerms(f);
    if (!f.empty()) {
      normalize(f);
      for (const Term& t : f) holders[static_cast<std::size_t>(t.code)].push_back(static_cast<int>(kept.size()));
      queued.push_back(0);
      kept.push_back(std::move(f));
    }
  }
  return kept;
}

// A negative count gives no functions, and a count above the number of states is cut to that
// number.
std::vector<BlockFunction> ProductFunctions(std::span<const StateCode> states, int count) {
  const auto n = std::min(static_cast<std::size_t>(std::max(count, 0)), states.size());
  std::vector<BlockFunction> functions;
  functions.reserve(n);
  for (std::size_t m = 0; m < n; ++m) functions.push_back(BlockFunction{Term{states[m], 1.0}});
  return functions;
}

}  // namespace engine
