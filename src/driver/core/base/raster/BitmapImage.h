#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "driver/core/base/raster/QuarterTurns.h"
#include "driver/core/base/raster/RibbonPanel.h"
#include "foundation/containers/Bytes.h"
#include "foundation/math/ORect.h"
#include "platform/DdiTypes.h"
#include "settings/job/color/ColorPalette.h"

namespace kestrun {

enum class ImageKind : uint32_t { Blit = 0, PageSurface = 2 };

// Who has matched the colours of the source's palette.
enum class PaletteKind : uint32_t { Host = 0, Device = 1, Neither = 2 };

// Where and how an image is to be drawn.
struct BitmapAttributes {
  static constexpr uint32_t kSourceCopy = 0xCC;
  static constexpr uint32_t kSourceOrPattern = 0xFC;

  ORect bounds;           // on the page
  uint32_t rotation = 0;  // quarter turns counter-clockwise that are still to be applied
  RibbonPanel panel = RibbonPanel::Ink;
  ImageKind kind = ImageKind::Blit;
  PaletteKind palette_kind = PaletteKind::Neither;
  std::optional<uint32_t> brush_color;  // of a solid brush that came with the blit
  uint32_t rop3 = kSourceOrPattern;
};

// A picture of 1, 4, 8, 16, 24 or 32 bits per pixel, which either looks at another's pixels or owns
// a copy. Its colours are 0x00RRGGBB, the byte order of a 24-bit pixel. An operation that answers
// false has run out of memory.
class BitmapImage {
 public:
  BitmapImage() = default;
  BitmapImage(BitmapImage&&) = default;
  BitmapImage& operator=(BitmapImage&&) = default;

  // All bits are clear. After a failure the image is empty.
  bool Create(uint32_t width, uint32_t height, uint32_t bits_per_pixel);
  // These three also set the bounds to the image's size. A stride may be negative.
  void AttachSurface(const SURFOBJ& surface);
  void AttachBits(const uint8_t* top_row, uint32_t width, uint32_t height, int32_t stride,
                  uint32_t bits_per_pixel);
  void CopySurface(const SURFOBJ& surface);

  void SetPalette(std::span<const uint32_t> colors, ColorOrder order = ColorOrder::RedLow) {
    palette_.SetColors(colors, order);
  }
  void CopyPalette(const ColorPalette& palette) { palette_ = palette; }
  const ColorPalette& GetPalette() const { return palette_; }
  BitmapAttributes& GetAttributes() { return attributes_; }
  const BitmapAttributes& GetAttributes() const { return attributes_; }

  uint32_t GetWidth() const { return width_; }
  uint32_t GetHeight() const { return height_; }
  uint32_t GetBitsPerPixel() const { return bits_per_pixel_; }
  size_t GetStride() const { return static_cast<size_t>(stride_ < 0 ? -stride_ : stride_); }
  const uint8_t* GetScanLine(uint32_t y) const { return top_row_ + stride_ * y; }
  // An index outside the palette is black.
  uint32_t GetPixel(uint32_t x, uint32_t y) const;

  // Keeps a copy of what lies inside `area`. The bounds stay as they are.
  bool Crop(const ORect& area);
  // Applies the pending rotation and that of the printer's coordinate system, the first time only.
  // An image of fewer than 24 bits becomes one of 24.
  bool Rotate(TransformSystem system);

 private:
  ByteSpan GetOwnRow(uint32_t y) { return ByteSpan(pixels_).subspan(y * GetStride(), GetStride()); }
  void PutPixel(uint32_t x, uint32_t y, uint32_t color);
  uint32_t GetPaletteColor(uint32_t index) const;
  void TakePixels(BitmapImage&& other);

  uint32_t width_ = 0;
  uint32_t height_ = 0;
  uint32_t bits_per_pixel_ = 0;
  Bytes pixels_;  // empty while the image only looks at another's
  const uint8_t* top_row_ = nullptr;
  ptrdiff_t stride_ = 0;
  ColorPalette palette_;
  BitmapAttributes attributes_;
  bool rotation_applied_ = false;
};

}  // namespace kestrun
