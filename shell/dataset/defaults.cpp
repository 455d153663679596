/*
 * Resets a Dataset to its initial values, builds the identity operator, and converts the output
 * options between the mask kept in the file and the Y/N flags.
 */
#include "shell/dataset/dataset.h"

namespace shell {

void SetNewDatasetDefaults(Dataset& dataset) {
  const std::array<char, 8> flags = dataset.outputOptions.flags;
  dataset = Dataset{};
  dataset.outputOptions.flags = flags;
}

PermutationOperator IdentityOperator(int spins) {
  PermutationOperator identity;
  identity.cycles = static_cast<std::uint8_t>(spins);
  // The loop stops at the end of the table, while cycles takes the count as given.
  for (int i = 0; i < spins && i < kMaxOperatorElements; ++i)
    identity.elements.at(i) = static_cast<std::uint8_t>(i + 1);
  return identity;
}

void DecodeOutputOptions(OutputOptions& options) {
  int remaining = options.mask;
  // Weights are taken from 128 down, so each quotient is 0 or 1: 192 gives Y for flags 8 and 7 and
  // leaves 0 for the rest.
  for (int p = 8; p >= 1; --p) {
    const int weight = 1 << (p - 1);
    const int quotient = remaining / weight;
    remaining -= quotient * weight;
    options.flags.at(p - 1) = quotient == 1 ? 'Y' : 'N';
  }
}

void EncodeOutputOptions(OutputOptions& options) {
  int mask = 0;
  for (int q = 1; q <= 8; ++q)
    if (options.flags.at(q - 1) == 'Y') mask += 1 << (q - 1);
  options.mask = static_cast<std::uint8_t>(mask);
}

}  // namespace shell
