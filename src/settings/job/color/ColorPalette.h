#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kestrun {

// Where the red byte lies in the colours handed to a palette.
enum class ColorOrder : uint32_t {
  RedLow = 1,   // 0x00BBGGRR, the palette's own form
  RedHigh = 2,  // 0x00RRGGBB
};

// The colours (0x00BBGGRR) that a device prints, or that the indices of an image stand for.
class ColorPalette {
 public:
  static constexpr uint32_t kBlack = 0x000000;
  static constexpr uint32_t kWhite = 0xFFFFFF;

  // An unknown order gives as many black entries.
  void SetColors(std::span<const uint32_t> colors, ColorOrder order = ColorOrder::RedLow);
  std::span<const uint32_t> GetColors() const { return colors_; }

  // A mark for the palette's owner; it is copied with the colours.
  bool GetFlag() const { return flag_; }
  void SetFlag(bool flag) { flag_ = flag; }

  // The index of the closest of the first 16 colours. White means "no ink", so it is chosen only
  // for white itself.
  uint32_t FindNearest(uint32_t color) const;

 private:
  std::vector<uint32_t> colors_;
  bool flag_ = false;
};

}  // namespace kestrun
