// The symmetry-group files of examples/ with a spin numbering and the operators that
// go with each, as a user enters them in data window 6.
#pragma once

#include "shell/dataset/dataset.h"

#include "dataset_test_util.h"

#include <algorithm>
#include <utility>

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
  std::string title;
};

inline Permutation identity(int n) {
  Permutation p;
  for (int i = 1; i <= n; ++i) p.push_back({i});
  return p;
}

inline const std::vector<GroupExample>& groupExamples() {
  static const std::vector<GroupExample> examples = {
      {"C1", 3, {identity(3)}, "C1: three spins without symmetry"},
      // Spins 2 and 3 mirror images of each other.
      {"CS", 3, {identity(3), {{1}, {2, 3}}}, "Cs: spins 2 and 3 mirror images"},
      // AA'BB': the two-fold axis takes 1 to 2 and 3 to 4.
      {"C2", 4, {identity(4), {{1, 2}, {3, 4}}}, "C2: AA'BB', the axis takes 1 to 2 and 3 to 4"},
      // Two pairs, each pair swapped by one of the planes.
      {"C2V",
       4,
       {identity(4), {{1, 2}, {3, 4}}, {{1, 2}, {3}, {4}}, {{1}, {2}, {3, 4}}},
       "C2v: pairs 1,2 and 3,4, each swapped by one plane"},
      // A methyl group (1-3) and a spin on its axis (4).
      {"C3V",
       4,
       {identity(4), {{1, 2, 3}, {4}}, {{1, 3, 2}, {4}}, {{1}, {2, 3}, {4}}, {{2}, {1, 3}, {4}}, {{3}, {1, 2}, {4}}},
       "C3v: a methyl group 1-3 and a spin 4 on its axis"},
      // A square pyramid: 1-4 round the base, 5 at the apex. The planes v pass through
      // opposite corners of the base, the planes d through the middles of its edges.
      {"C4V",
       5,
       {identity(5),
        {{1, 2, 3, 4}, {5}},
        {{1, 4, 3, 2}, {5}},
        {{1, 3}, {2, 4}, {5}},
        {{1}, {3}, {2, 4}, {5}},
        {{2}, {4}, {1, 3}, {5}},
        {{1, 2}, {3, 4}, {5}},
        {{1, 4}, {2, 3}, {5}}},
       "C4v: square pyramid, 1-4 round the base, 5 at the apex"},
      // A trigonal bipyramid: three equivalent spins 1-3 round the equator, 4 and 5 on
      // the axis.
      {"D3H",
       5,
       {identity(5),
        {{1, 2, 3}, {4}, {5}},
        {{1, 3, 2}, {4}, {5}},
        {{1}, {2, 3}, {4, 5}},
        {{2}, {1, 3}, {4, 5}},
        {{3}, {1, 2}, {4, 5}},
        {{1}, {2}, {3}, {4, 5}},
        {{1, 2, 3}, {4, 5}},
        {{1, 3, 2}, {4, 5}},
        {{1}, {2, 3}, {4}, {5}},
        {{2}, {1, 3}, {4}, {5}},
        {{3}, {1, 2}, {4}, {5}}},
       "D3h: trigonal bipyramid, 1-3 equatorial, 4 and 5 axial"},
      // A six-spin ring numbered round it. The planes v pass through opposite spins,
      // the planes d through the middles of opposite bonds.
      {"C6V",
       6,
       {identity(6),
        {{1, 2, 3, 4, 5, 6}},
        {{1, 6, 5, 4, 3, 2}},
        {{1, 3, 5}, {2, 4, 6}},
        {{1, 5, 3}, {2, 6, 4}},
        {{1, 4}, {2, 5}, {3, 6}},
        {{1}, {4}, {2, 6}, {3, 5}},
        {{2}, {5}, {1, 3}, {4, 6}},
        {{3}, {6}, {1, 5}, {2, 4}},
        {{1, 2}, {3, 6}, {4, 5}},
        {{2, 3}, {1, 4}, {5, 6}},
        {{3, 4}, {2, 5}, {1, 6}}},
       "C6v: six-spin ring numbered round it, dipolar couplings"},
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

// The example's spin system: values that its group leaves unchanged, each orbit taking
// the values of its first member. With `useGroup` the dataset holds the group and its
// operators and marks every other member of an orbit, which the engine fills in;
// without, it is the same spin system in C1 with every value given.
inline shell::Dataset exampleDataset(const GroupExample& ex, bool useGroup) {
  shell::Dataset d = newDataset();
  d.title = ex.title;
  d.minFrequency = pc::Real48(-10000.0L);
  d.maxFrequency = pc::Real48(10000.0L);
  d.spectrum.lowerLimit = pc::Real48(0.0L);
  d.spectrum.upperLimit = pc::Real48(300.0L);
  d.spectrum.lineWidth = pc::Real48(0.5L);
  d.spinCount = static_cast<std::uint8_t>(ex.spins);
  std::vector<std::vector<int>> images;
  for (const Permutation& p : ex.operators) images.push_back(imageOf(p, ex.spins));
  auto spinRep = [&](int s) {
    int rep = s;
    for (const auto& im : images) rep = std::min(rep, im[s]);
    return rep;
  };
  auto pairRep = [&](int i, int j) {
    std::pair<int, int> rep{i, j};
    for (const auto& im : images)
      rep = std::min(rep, std::pair<int, int>(std::min(im[i], im[j]), std::max(im[i], im[j])));
    return rep;
  };
  for (int i = 1; i <= ex.spins; ++i) {
    const int r = spinRep(i);
    d.frequencyAndJ[0][i] = pc::Real48(40.0L + 31.7L * r);
    d.marks[0][i] = useGroup && r != i;
    for (int j = i + 1; j <= ex.spins; ++j) {
      const auto [ri, rj] = pairRep(i, j);
      d.frequencyAndJ[i][j] = pc::Real48(2.0L + 1.3L * ri + 0.7L * rj);
      d.dipolar[i][j] = pc::Real48(0.5L * ri - 0.3L * rj);
      d.marks[i][j] = useGroup && std::make_pair(ri, rj) != std::make_pair(i, j);
    }
  }
  if (useGroup) {
    d.group.name = examplePath(ex.file);
    const shell::FileResult r = shell::ReadGroupFile(d);
    EXPECT_TRUE(r.ok) << r.message;
    for (std::size_t k = 0; k < ex.operators.size(); ++k) d.operators[k] = toOperator(ex.operators[k]);
  } else {
    d.operators[0] = toOperator(identity(ex.spins));
  }
  return d;
}

}  // namespace datasettest
