// Completion of shifts and couplings by the group's operators.
#include "engine/spinparameters.h"

namespace engine {

namespace {

// The set spins of the image of `code` (0-based spin indices), in spin order.
std::vector<int> imageSpins(StateCode code, int spinCount, const std::vector<int>& op) {
  const PermutedState image = PermuteProductState(code, spinCount, op);
  std::vector<int> spins;
  // Going upward returns a pair with its lower index first, which CompleteCoupling needs to write
  // the i < j half.
  for (int k = 0; k < spinCount; ++k) {
    if (image.alpha.at(k)) spins.push_back(k);
  }
  return spins;
}

StateCode spinBit(int spin, int spinCount) { return StateCode{1} << (spinCount - spin); }

}  // namespace

// Sends a code with this one spin alpha through each operator; the bit still set in the image
// tells which spin receives the values.
int CompleteResonance(SpinParameters& p, int spin, int iso, double w, const std::vector<std::vector<int>>& operators) {
  const int i = spin - 1;
  p.w.at(i) = w;
  p.iso.at(i) = iso;
  p.given.at(i) = 1;
  for (std::size_t k = 1; k < operators.size(); ++k) {
    const auto spins = imageSpins(spinBit(spin, p.spinCount), p.spinCount, operators.at(k));
    if (spins.empty()) return kStopSpinImage;
    p.w.at(spins.front()) = p.w.at(i);
    p.iso.at(spins.front()) = p.iso.at(i);
  }
  return 0;
}

int CompleteCoupling(SpinParameters& p, int i, int j, double coupling, double dipolar,
                     const std::vector<std::vector<int>>& operators) {
  p.j.at(i - 1).at(j - 1) = coupling;
  p.d.at(i - 1).at(j - 1) = dipolar;
  p.pairGiven.at(i - 1).at(j - 1) = 1;
  // The sum joins two separate bits only if i and j differ; equal spins would carry into another
  // spin's bit.
  const StateCode pair = spinBit(i, p.spinCount) + spinBit(j, p.spinCount);
  for (std::size_t k = 1; k < operators.size(); ++k) {
    const auto spins = imageSpins(pair, p.spinCount, operators.at(k));
    if (spins.empty()) return kStopPairImage;
    if (spins.size() < 2) return kStopPairPartner;
    p.j.at(spins[0]).at(spins[1]) = coupling;
    p.d.at(spins[0]).at(spins[1]) = dipolar;
  }
  return 0;
}

void TransformCoupling(SpinParameters& p, int i, int j) {
  double& zz = p.j.at(i - 1).at(j - 1);
  const double dipolar = p.d.at(i - 1).at(j - 1);
  // Must come before zz changes, as it needs the plain J. With J = 10 and D = 1 it stores 4.5,
  // then zz becomes 12. For unequal iso-values the mirrored element keeps its initial 0.
  if (p.iso.at(i - 1) == p.iso.at(j - 1)) p.j.at(j - 1).at(i - 1) = zz / 2 - dipolar / 2;
  zz += 2 * dipolar;
}

}  // namespace engine
