#include "gdi/graphics/dither/ErrorDiffuser.h"

namespace kestrun {
namespace {

// The part of an error that goes to one neighbour: error * weight / divisor. It keeps to 16 bits
// and multiplies by the reciprocal, so that the compiler can make vector code of it.
class ErrorShare {
 public:
  constexpr ErrorShare(const DiffusionKernel& kernel, uint8_t weight, size_t channels)
      : weight_(weight),
        negative_bias_(channels == 1 && kernel.grey_rounds_down ? kernel.divisor - 1 : 0),
        reciprocal_((1 << kReciprocalBits) / kernel.divisor + 1) {}

  constexpr int16_t Of(int16_t error) const {
    return Divide(static_cast<int16_t>(error * weight_ - (error < 0) * negative_bias_));
  }
  // Rounds toward zero.
  constexpr int16_t Divide(int16_t value) const {
    return static_cast<int16_t>((value * reciprocal_ >> kReciprocalBits) + (value < 0));
  }

 private:
  static constexpr int32_t kReciprocalBits = 16;

  int16_t weight_;
  int16_t negative_bias_;
  int16_t reciprocal_;
};

constexpr bool ReciprocalIsExact(const DiffusionKernel& kernel) {
  constexpr int16_t kMaxProduct = UINT8_MAX * DiffusionKernel::kMaxWeight;
  const ErrorShare share(kernel, /*weight=*/1, /*channels=*/1);
  const int32_t least = -kMaxProduct - (kernel.grey_rounds_down ? kernel.divisor : 0);
  for (int16_t value = kMaxProduct; value >= least; --value) {
    if (share.Divide(value) != value / kernel.divisor) return false;
  }
  return true;
}
static_assert(std::ranges::all_of(kDiffusionKernels, ReciprocalIsExact));

// One vector's worth. Rows are padded to whole blocks.
constexpr size_t kLevelsInBlock = 8;

void TakeShares(std::span<int16_t> levels, const int16_t* errors, ErrorShare share) {
  for (auto level = levels.begin(); level != levels.end(); level += kLevelsInBlock) {
    std::array<int16_t, kLevelsInBlock> block;
    for (size_t i = 0; i < kLevelsInBlock; ++i) {
      const auto reduced = static_cast<int16_t>(level[i] - share.Of(*errors++));
      block[i] = std::min<int16_t>(std::max<int16_t>(reduced, 0), UINT8_MAX);
    }
    std::ranges::copy(block, level);
  }
}

}  // namespace

ErrorDiffuser::ErrorDiffuser(const DiffusionKernel& kernel, size_t width, size_t channels)
    : kernel_(kernel),
      channels_(channels),
      row_((width * channels + kLevelsInBlock - 1) / kLevelsInBlock * kLevelsInBlock) {
  for (size_t dot = 0; dot < kReach; ++dot) {
    const ErrorShare share(kernel, kernel.ahead[dot], channels);
    for (int16_t error = -kMaxError; error <= kMaxError; ++error)
      shares_ahead_[dot][kMaxError + error] = static_cast<int8_t>(share.Of(error));
  }
  for (std::vector<int16_t>& row : errors_) row.resize(row_.size() + 2 * kReach * channels);
}

// Gives the row its shares of the errors of the rows before it.
void ErrorDiffuser::BeginRow(std::span<const uint8_t> levels) {
  std::rotate(errors_.begin(), errors_.end() - 1, errors_.end());
  std::ranges::copy(levels, row_.begin());
  for (size_t rows_ago = kReach; rows_ago > 0; --rows_ago) {
    // The leftmost neighbour comes first, and to it this dot is the kernel's rightmost.
    const int16_t* neighbours = errors_[rows_ago].data();
    for (size_t column = 2 * kReach + 1; column-- > 0; neighbours += channels_) {
      const uint8_t weight = kernel_.later[rows_ago - 1][column];
      if (weight != 0) TakeShares(row_, neighbours, ErrorShare(kernel_, weight, channels_));
    }
  }
}

}  // namespace kestrun
