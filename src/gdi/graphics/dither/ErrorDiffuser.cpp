#include "gdi/graphics/dither/ErrorDiffuser.h"

namespace kestrun {

ErrorDiffuser::ErrorDiffuser(const DiffusionKernel& kernel, size_t width, size_t channels)
    : kernel_(kernel), channels_(channels) {
  const bool rounds_down = channels == 1 && kernel.grey_rounds_down;
  for (int32_t weight = 0; weight <= DiffusionKernel::kMaxWeight; ++weight) {
    for (int32_t error = -kMaxError; error <= kMaxError; ++error) {
      const int32_t bias = rounds_down && error < 0 ? kernel.divisor - 1 : 0;
      shares_[weight][kMaxError + error] =
          static_cast<int8_t>((error * weight - bias) / kernel.divisor);
    }
  }
  for (std::vector<int16_t>& row : errors_) row.resize((width + 2 * kReach) * channels);
}

// Gives the row its shares of the errors of the rows before it.
void ErrorDiffuser::BeginRow(std::span<const uint8_t> levels) {
  std::rotate(errors_.begin(), errors_.end() - 1, errors_.end());
  row_.assign(levels.begin(), levels.end());
  for (size_t rows_ago = kReach; rows_ago > 0; --rows_ago) {
    // The leftmost neighbour comes first, and to it this dot is the kernel's rightmost.
    const int16_t* neighbours = errors_[rows_ago].data();
    for (size_t column = 2 * kReach + 1; column-- > 0; neighbours += channels_) {
      const uint8_t weight = kernel_.later[rows_ago - 1][column];
      if (weight == 0) continue;
      const int8_t* const shares = GetShares(weight);
      const int16_t* error = neighbours;
      for (uint8_t& level : row_) level = static_cast<uint8_t>(ClampByte(level - shares[*error++]));
    }
  }
}

}  // namespace kestrun
