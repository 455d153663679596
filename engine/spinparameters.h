// Spin parameters of a case and their completion by symmetry.
//
// A dataset gives one representative of every set of symmetry-equivalent shifts and
// couplings; each value is copied to all its images under the group's operators as it
// is read. After the report has shown them, J and D are turned into the Hamiltonian's
// coefficients: for i < j, J(i,j) becomes the Iz Iz coefficient J + 2D and J(j,i) the
// flip-flop coefficient (J - D)/2 of two spins of the same iso-value.
#pragma once

#include <array>
#include <vector>

#include "engine/io.h"
#include "engine/productbasis.h"

namespace engine {

// Spin i of the dataset is index i-1.
struct SpinParameters {
  int spinCount = 0;
  std::array<double, kMaxSpins> w{};
  std::array<int, kMaxSpins> iso{};
  std::array<int, kMaxSpins> given{};
  std::array<std::array<double, kMaxSpins>, kMaxSpins> j{};
  std::array<std::array<double, kMaxSpins>, kMaxSpins> d{};
  std::array<std::array<int, kMaxSpins>, kMaxSpins> pairGiven{};
};

// The stops of the completion, used as the run's exit code.
inline constexpr int kStopSpinImage = 3;    // a given spin maps to no spin
inline constexpr int kStopPairImage = 4;    // a given pair maps to no spin
inline constexpr int kStopPairPartner = 5;  // a given pair maps to one spin only

// Sets spin i (1..N) and its images under operators 2..h (operators[0] is the identity).
// Returns 0, or kStopSpinImage.
int CompleteResonance(SpinParameters& p, int spin, int iso, double w, const std::vector<std::vector<int>>& operators);

// Sets the pair i < j (1..N) and its images. Returns 0, kStopPairImage or
// kStopPairPartner.
int CompleteCoupling(SpinParameters& p, int i, int j, double coupling, double dipolar,
                     const std::vector<std::vector<int>>& operators);

// Turns J and D of the pair i < j (1..N) into the Hamiltonian's coefficients.
void TransformCoupling(SpinParameters& p, int i, int j);

// Reads the resonance lines and the coupling lines of a case (each list ends with a line
// whose first spin is 0), completing every value with the operators (operators[0] the
// identity). Every field is fixed-column: spin 1-2, iso-value 3-4 and W 6-20; or spins
// 1-2 and 3-4, J 6-20 and D 21-35, without implied decimals. A coupling line with i > j
// is the pair (j, i). A spin outside 1..N, or a pair of one spin, stops the run with
// code 1; an image outside the spins stops it with code 3, 4 or 5 and "Return code ".
SpinParameters ReadSpinParameters(DatasetInput& in, int spinCount, const std::vector<std::vector<int>>& operators);

// The coupling and shift sections of the report; each pair is transformed right after
// its line.
void WriteSpinParameterSections(RecordSink& report, SpinParameters& p);

}  // namespace engine
