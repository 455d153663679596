// The symmetry-group files of examples/ with a spin numbering and the operators that
// go with each, as a user enters them in data window 6.
#pragma once

#include "shell/dataset.h"

#include <numeric>
#include <string>
#include <vector>

namespace datasettest {

using Cycle = std::vector<int>;
using Permutation = std::vector<Cycle>;  // its cycles; spins it leaves in place included

struct GroupExample {
  std::string file;  // in examples/, without ".SYM"
  int spins;
  std::vector<Permutation> operators;  // class after class, the identity first
};

inline Permutation identity(int n) {
  Permutation p;
  for (int i = 1; i <= n; ++i) p.push_back({i});
  return p;
}

inline const std::vector<GroupExample>& groupExamples() {
  static const std::vector<GroupExample> examples = {
      {"C1", 3, {identity(3)}},
      // Spins 2 and 3 mirror images of each other.
      {"CS", 3, {identity(3), {{1}, {2, 3}}}},
      // AA'BB': the two-fold axis takes 1 to 2 and 3 to 4.
      {"C2", 4, {identity(4), {{1, 2}, {3, 4}}}},
      // Two pairs, each pair swapped by one of the planes.
      {"C2V", 4, {identity(4), {{1, 2}, {3, 4}}, {{1, 2}, {3}, {4}}, {{1}, {2}, {3, 4}}}},
      // A methyl group (1-3) and a spin on its axis (4).
      {"C3V", 4,
       {identity(4), {{1, 2, 3}, {4}}, {{1, 3, 2}, {4}}, {{1}, {2, 3}, {4}}, {{2}, {1, 3}, {4}},
        {{3}, {1, 2}, {4}}}},
      // A square pyramid: 1-4 round the base, 5 at the apex. The planes v pass through
      // opposite corners of the base, the planes d through the middles of its edges.
      {"C4V", 5,
       {identity(5), {{1, 2, 3, 4}, {5}}, {{1, 4, 3, 2}, {5}}, {{1, 3}, {2, 4}, {5}}, {{1}, {3}, {2, 4}, {5}},
        {{2}, {4}, {1, 3}, {5}}, {{1, 2}, {3, 4}, {5}}, {{1, 4}, {2, 3}, {5}}}},
      // A trigonal bipyramid: three equivalent spins 1-3 round the equator, 4 and 5 on
      // the axis.
      {"D3H", 5,
       {identity(5), {{1, 2, 3}, {4}, {5}}, {{1, 3, 2}, {4}, {5}}, {{1}, {2, 3}, {4, 5}}, {{2}, {1, 3}, {4, 5}},
        {{3}, {1, 2}, {4, 5}}, {{1}, {2}, {3}, {4, 5}}, {{1, 2, 3}, {4, 5}}, {{1, 3, 2}, {4, 5}},
        {{1}, {2, 3}, {4}, {5}}, {{2}, {1, 3}, {4}, {5}}, {{3}, {1, 2}, {4}, {5}}}},
      // A six-spin ring numbered round it. The planes v pass through opposite spins,
      // the planes d through the middles of opposite bonds.
      {"C6V", 6,
       {identity(6), {{1, 2, 3, 4, 5, 6}}, {{1, 6, 5, 4, 3, 2}}, {{1, 3, 5}, {2, 4, 6}}, {{1, 5, 3}, {2, 6, 4}},
        {{1, 4}, {2, 5}, {3, 6}}, {{1}, {4}, {2, 6}, {3, 5}}, {{2}, {5}, {1, 3}, {4, 6}},
        {{3}, {6}, {1, 5}, {2, 4}}, {{1, 2}, {3, 6}, {4, 5}}, {{2, 3}, {1, 4}, {5, 6}}, {{3, 4}, {2, 5}, {1, 6}}}},
  };
  return examples;
}

// The operator as the dataset holds it: every cycle written with the common length N2,
// a shorter cycle repeated to fill it.
inline shell::PermutationOperator toOperator(const Permutation& p) {
  int length = 1;
  for (const Cycle& c : p) length = std::lcm(length, static_cast<int>(c.size()));
  shell::PermutationOperator op;
  op.cycles = static_cast<std::uint8_t>(p.size());
  op.cycleLength = static_cast<std::uint8_t>(length);
  int e = 0;
  for (const Cycle& c : p)
    for (int k = 0; k < length; ++k) op.elements.at(e++) = static_cast<std::uint8_t>(c[k % c.size()]);
  return op;
}

// The permutation as a map: image[i] is where spin i goes (index 0 unused).
inline std::vector<int> imageOf(const Permutation& p, int spins) {
  std::vector<int> image(spins + 1);
  std::iota(image.begin(), image.end(), 0);
  for (const Cycle& c : p)
    for (std::size_t k = 0; k < c.size(); ++k) image.at(c[k]) = c[(k + 1) % c.size()];
  return image;
}

inline std::string examplePath(const std::string& name) { return std::string(ORVA_SOURCE_DIR) + "/examples/" + name; }

}  // namespace datasettest
