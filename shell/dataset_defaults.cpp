/*
 * Gives a Dataset its starting values and converts the output options between a bit mask and eight
 * Y/N flags. The two forms are not kept in step automatically: whoever changes one must call the
 * matching conversion. A reset keeps the flags but not the mask, and builds the identity operator
 * last, from the fresh spin count.
 */
#include "shell/dataset.h"
#include "shell/dataset_detail.h"

namespace shell {

namespace detail {

// Every spin becomes a cycle of its own: 3 spins give 3 cycles of length 1 with elements 1, 2, 3.
void SetIdentityOperator(Dataset& dataset) {
  PermutationOperator& identity = dataset.operators.at(0);
  identity = PermutationOperator{};
  identity.cycles = dataset.spinCount;
  identity.cycleLength = 1;
  for (int i = 0; i < dataset.spinCount; ++i) identity.elements.at(i) = static_cast<std::uint8_t>(i + 1);
}

CharacterTableRow C1Row(int blanks) { return std::string(blanks, ' ') + "A   1.0"; }

}  // namespace detail

void SetNewDatasetDefaults(Dataset& dataset) {
  const std::array<char, 8> flags = dataset.outputOptions.flags;
  dataset = Dataset{};
  dataset.outputOptions.flags = flags;
  dataset.title = std::string(kTitleLength, ' ');
  dataset.minIntensity = pc::Real48(0.001L);
  dataset.isoValues.fill(1);
  dataset.spectrum.minRelativeIntensity = pc::Real48(0.001L);
  dataset.spectrum.lineWidth = pc::Real48(0.3L);
  dataset.group.name = "C1";
  dataset.group.classSizes.fill(1);
  dataset.group.rows.at(0) = detail::C1Row(4);
  detail::SetIdentityOperator(dataset);
}

void DecodeOutputOptions(OutputOptions& options) {
  int remaining = options.mask;
  // Highest weight first: mask 5 leaves 1 after weight 4, so flags 1 and 3 become 'Y'.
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
