// A block's terms indexed by state code and the matches of another term list with them.
#include <algorithm>
#include <stdexcept>

#include "engine/productbasis.h"

namespace engine {

TermIndex BuildTermIndex(const std::vector<BlockFunction>& functions) {
  StateCode largest = -1;
  for (const BlockFunction& f : functions)
    for (const Term& t : f) {
      if (t.code < 0) throw std::logic_error("BuildTermIndex: a negative state code");
      largest = std::max(largest, t.code);
    }
  TermIndex index;
  index.start.assign(static_cast<std::size_t>(largest) + 2, 0);
  for (const BlockFunction& f : functions)
    for (const Term& t : f) ++index.start[static_cast<std::size_t>(t.code) + 1];
  for (std::size_t c = 1; c < index.start.size(); ++c) index.start[c] += index.start[c - 1];
  index.occurrences.resize(index.start.back());
  std::vector<std::size_t> next(index.start.begin(), index.start.end() - 1);
  for (std::size_t f = 0; f < functions.size(); ++f)
    for (std::size_t t = 0; t < functions[f].size(); ++t) {
      const Term& term = functions[f][t];
      index.occurrences[next[static_cast<std::size_t>(term.code)]++] = {static_cast<int>(f), static_cast<int>(t),
                                                                        term.coefficient};
    }
  return index;
}

void MatchTerms(const TermIndex& index, const std::vector<Term>& list, int lastFunction, TermMatches& out) {
  // Found in source order; a long list is then placed by function (a stable counting
  // sort), and a stable insertion sort by function and term finishes: it has little to
  // do after the placement, and a short list needs no placement table.
  constexpr std::size_t kShortList = 32;
  out.found.clear();
  const std::size_t codes = index.start.empty() ? 0 : index.start.size() - 1;
  for (std::size_t e = 0; e < list.size(); ++e) {
    const Term& entry = list[e];
    if (entry.code < 0 || static_cast<std::size_t>(entry.code) >= codes) continue;
    const std::size_t code = static_cast<std::size_t>(entry.code);
    for (std::size_t o = index.start[code]; o < index.start[code + 1]; ++o) {
      const TermOccurrence& at = index.occurrences[o];
      if (at.function > lastFunction) continue;
      out.found.push_back({at.function, at.term, static_cast<int>(e), at.coefficient * entry.coefficient});
    }
  }
  if (out.found.size() <= kShortList) {
    out.list = out.found;
  } else {
    out.start.assign(static_cast<std::size_t>(lastFunction) + 2, 0);
    for (const TermMatch& m : out.found) ++out.start[static_cast<std::size_t>(m.function) + 1];
    for (std::size_t f = 1; f < out.start.size(); ++f) out.start[f] += out.start[f - 1];
    out.list.resize(out.found.size());
    for (const TermMatch& m : out.found) out.list[out.start[static_cast<std::size_t>(m.function)]++] = m;
  }
  auto before = [](const TermMatch& x, const TermMatch& y) {
    return x.function != y.function ? x.function < y.function : x.term < y.term;
  };
  for (std::size_t k = 1; k < out.list.size(); ++k) {
    const TermMatch m = out.list[k];
    std::size_t at = k;
    for (; at > 0 && before(m, out.list[at - 1]); --at) out.list[at] = out.list[at - 1];
    out.list[at] = m;
  }
}

}  // namespace engine
