// The Fz-ordered product basis and the permutation of a product function.
#include "engine/productbasis.h"

#include <bit>
#include <stdexcept>

namespace engine {

// Lists the spin product codes grouped by their number of beta spins, hands out one group as a
// view, and maps a code through a permutation. BuildProductBasis fills sizes, then starts, then
// codes, because each step reads the one before. BlockStates returns a view into basis.codes, so
// the basis must outlive it. PermuteProductState works on a bare code and needs no basis.
ProductBasis BuildProductBasis(int spinCount) {
  if (spinCount < 1 || spinCount > kMaxSpins) {
    throw std::out_of_range("BuildProductBasis: spin count outside 1..10");
  }
  ProductBasis basis;
  basis.spinCount = spinCount;
  basis.blockSize.assign(spinCount + 1, 1);
  // C(N, k) by a running product and a running factorial.
  std::int32_t product = 1;
  std::int32_t factorial = 1;
  for (int k = 1; k < spinCount; ++k) {
    // The division leaves no remainder: for N = 4 and k = 2 it is 12 / 2 = 6. At N = 10 the
    // product peaks at 3628800, well inside 32 bits.
    product *= spinCount - k + 1;
    factorial *= k;
    basis.blockSize.at(k) = product / factorial;
  }
  basis.blockStart.assign(spinCount + 1, 0);
  for (int f = 1; f <= spinCount; ++f) {
    basis.blockStart.at(f) = basis.blockStart.at(f - 1) + basis.blockSize.at(f - 1);
  }
  const StateCode all = (StateCode{1} << spinCount) - 1;
  basis.codes.assign(static_cast<std::size_t>(all) + 1, 0);
  // A write cursor for each block, copied so that blockStart keeps the first positions.
  std::vector<int> next = basis.blockStart;
  // The complement of s has popcount(s) beta spins; ascending s gives descending codes.
  for (StateCode s = 0; s <= all; ++s) {
    const int betas = std::popcount(static_cast<std::uint32_t>(s));
    // For N = 2, s = 0, 1, 2, 3 stores 3 in the first block, 2 and 1 in the second, and 0 in the
    // last.
    basis.codes.at(next.at(betas)++) = all - s;
  }
  return basis;
}

std::span<const StateCode> BlockStates(const ProductBasis& basis, int block) {
  const auto index = static_cast<std::size_t>(block - 1);
  return std::span<const StateCode>(basis.codes)
      .subspan(static_cast<std::size_t>(basis.blockStart.at(index)),
               static_cast<std::size_t>(basis.blockSize.at(index)));
}

PermutedState PermuteProductState(StateCode code, int spinCount, const std::vector<int>& currentOperator) {
  std::array<bool, kMaxSpins> before{};
  for (int k = 1; k <= spinCount; ++k) { before.at(k - 1) = ((code >> (spinCount - k)) & 1) != 0; }
  PermutedState image;
  image.alpha = before;
  const auto inRange = [spinCount](int spin) { return spin >= 1 && spin <= spinCount; };
  const auto state = [&](int spin) { return inRange(spin) && before.at(spin - 1); };
  const auto set = [&](int spin, bool alpha) {
    if (inRange(spin)) image.alpha.at(spin - 1) = alpha;
  };
  const int cycles = currentOperator.at(0);
  const int length = currentOperator.at(1);
  for (int c = 0; c < cycles; ++c) {
    const std::size_t first = 2 + static_cast<std::size_t>(c) * length;
    for (int t = 0; t + 1 < length; ++t) {
      set(currentOperator.at(first + t + 1), state(currentOperator.at(first + t)));
    }
    // Closes the cycle. Reads come from the untouched copy, so the earlier writes do no harm:
    // cycle 1, 2, 3 turns binary 100 into 010.
    if (length > 0) set(currentOperator.at(first), state(currentOperator.at(first + length - 1)));
  }
  for (int k = 1; k <= spinCount; ++k) {
    if (image.alpha.at(k - 1)) image.code |= StateCode{1} << (spinCount - k);
  }
  return image;
}

}  // namespace engine
