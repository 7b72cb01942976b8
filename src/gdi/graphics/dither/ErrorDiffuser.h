#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "gdi/graphics/dither/DitherTables.h"

namespace kestrun {

// Error diffusion over rows of one or three channels. A dot is clamped to a byte after every single
// share of error that it takes, so the order of the shares decides the picture: each dot gathers
// them in the order in which its neighbours were decided. Only three rows of errors are kept.
class ErrorDiffuser {
 public:
  template <size_t kChannels>
  using Pixel = std::array<int32_t, kChannels>;

  ErrorDiffuser(const DiffusionKernel& kernel, size_t width, size_t channels);

  // Decides the next row from left to right. `choose(Pixel&)` replaces a pixel by what is printed
  // for it and answers the index of that.
  template <size_t kChannels, typename Choose>
  void Diffuse(std::span<const uint8_t> levels, std::span<uint8_t> indices, Choose choose);

 private:
  static constexpr int32_t kMaxError = UINT8_MAX;
  static constexpr size_t kReach = DiffusionKernel::kReach;

  static int32_t ClampByte(int32_t level) { return std::min(std::max(level, 0), UINT8_MAX); }
  // Indexed by an error.
  const int8_t* GetSharesAhead(size_t dot) const { return &shares_ahead_[dot][kMaxError]; }
  int16_t* GetErrors(size_t rows_ago) { return &errors_[rows_ago][kReach * channels_]; }
  void BeginRow(std::span<const uint8_t> levels);

  const DiffusionKernel& kernel_;
  size_t channels_;
  std::array<std::array<int8_t, 2 * kMaxError + 1>, kReach> shares_ahead_;
  // With a margin of zeros on both sides, for the neighbours that do not exist.
  std::array<std::vector<int16_t>, kReach + 1> errors_;
  std::vector<int16_t> row_;
};

template <size_t kChannels, typename Choose>
void ErrorDiffuser::Diffuse(std::span<const uint8_t> levels, std::span<uint8_t> indices,
                            Choose choose) {
  BeginRow(levels);
  const int8_t* const near_shares = GetSharesAhead(0);
  const int8_t* const far_shares = GetSharesAhead(1);
  const int16_t* level = row_.data();
  int16_t* error = GetErrors(0);
  Pixel<kChannels> near_error{};
  Pixel<kChannels> far_error{};
  for (uint8_t& index : indices) {
    Pixel<kChannels> wanted;
    for (size_t c = 0; c < kChannels; ++c) {
      const int32_t partial = ClampByte(*level++ - far_shares[far_error[c]]);
      wanted[c] = ClampByte(partial - near_shares[near_error[c]]);
    }
    Pixel<kChannels> printed = wanted;
    index = choose(printed);
    far_error = near_error;
    for (size_t c = 0; c < kChannels; ++c) {
      near_error[c] = printed[c] - wanted[c];
      *error++ = static_cast<int16_t>(near_error[c]);
    }
  }
}

}  // namespace kestrun
