#include "driver/core/base/raster/BitmapImage.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "driver/core/base/raster/PixelFormat.h"

namespace kestrun {
namespace {

uint32_t GetSurfaceDepth(uint32_t format) {
  if (format == BMF_4RLE) return 4;
  return format == BMF_8RLE ? 8 : GetFormatBitsPerPixel(format);
}

uint32_t LoadPixel(const uint8_t* row, size_t x, size_t bytes_per_pixel) {
  uint32_t value = 0;
  std::memcpy(&value, row + x * bytes_per_pixel, bytes_per_pixel);
  return value;
}

// Fills `target` with the bits of `source` from `first_bit` on.
void CopyBits(ByteView source, size_t first_bit, ByteSpan target) {
  source = source.subspan(first_bit / 8);
  const size_t shift = first_bit % 8;
  if (shift == 0) {
    std::copy_n(source.begin(), target.size(), target.begin());
    return;
  }
  for (size_t i = 0; i < target.size(); ++i) {
    const uint8_t next = i + 1 < source.size() ? source[i + 1] : 0;
    target[i] = static_cast<uint8_t>(source[i] << shift | next >> (8 - shift));
  }
}

}  // namespace

bool BitmapImage::Create(uint32_t width, uint32_t height, uint32_t bits_per_pixel) {
  TakePixels({});
  const int64_t stride = GetPaddedStride(width, bits_per_pixel);
  if (stride > INT32_MAX) return false;
  try {
    pixels_.resize(static_cast<size_t>(stride) * height);
  } catch (const std::bad_alloc&) {
    return false;
  }
  width_ = width;
  height_ = height;
  bits_per_pixel_ = bits_per_pixel;
  top_row_ = pixels_.data();
  stride_ = stride;
  return true;
}

void BitmapImage::AttachSurface(const SURFOBJ& surface) {
  AttachBits(static_cast<const uint8_t*>(surface.pvScan0), surface.sizlBitmap.cx,
             surface.sizlBitmap.cy, surface.lDelta, GetSurfaceDepth(surface.iBitmapFormat));
}

void BitmapImage::AttachBits(const uint8_t* top_row, uint32_t width, uint32_t height,
                             int32_t stride, uint32_t bits_per_pixel) {
  pixels_ = Bytes();
  top_row_ = top_row;
  width_ = width;
  height_ = height;
  stride_ = stride;
  bits_per_pixel_ = bits_per_pixel;
  attributes_.bounds = {0, 0, static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

void BitmapImage::CopySurface(const SURFOBJ& surface) {
  AttachSurface(surface);
  const auto* bits = static_cast<const uint8_t*>(surface.pvBits);
  pixels_.assign(bits, bits + GetStride() * height_);
  top_row_ = pixels_.data() + (top_row_ - bits);
}

uint32_t BitmapImage::GetPixel(uint32_t x, uint32_t y) const {
  const uint8_t* row = GetScanLine(y);
  switch (bits_per_pixel_) {
    case 1: return GetPaletteColor(row[x / 8] >> (7 - x % 8) & 1);
    case 4: return GetPaletteColor(row[x / 2] >> (x % 2 == 0 ? 4 : 0) & 0xF);
    case 8: return GetPaletteColor(row[x]);
    case 16: return Expand555(LoadPixel(row, x, 2));
    default: return LoadPixel(row, x, bits_per_pixel_ / 8);
  }
}

bool BitmapImage::Crop(const ORect& area) {
  ORect kept;
  kept.Intersect({std::min(area.left, area.right), std::min(area.top, area.bottom),
                  std::max(area.left, area.right), std::max(area.top, area.bottom)},
                 {0, 0, static_cast<int32_t>(width_), static_cast<int32_t>(height_)});
  BitmapImage cropped;
  if (!cropped.Create(kept.Width(), kept.Height(), bits_per_pixel_)) return false;

  const size_t depth = bits_per_pixel_;
  const size_t source_bytes = (width_ * depth + 7) / 8;
  const size_t kept_bytes = (cropped.width_ * depth + 7) / 8;
  for (uint32_t y = 0; y < cropped.height_; ++y) {
    CopyBits({GetScanLine(kept.top + y), source_bytes}, kept.left * depth,
             cropped.GetOwnRow(y).first(kept_bytes));
  }
  TakePixels(std::move(cropped));
  return true;
}

bool BitmapImage::Rotate(TransformSystem system) {
  if (rotation_applied_) return true;
  const uint32_t turns = (attributes_.rotation + GetQuarterTurns(system)) % 4;
  const bool sideways = turns % 2 == 1;
  BitmapImage turned;
  if (!turned.Create(sideways ? height_ : width_, sideways ? width_ : height_,
                     std::max<uint32_t>(bits_per_pixel_, 24))) {
    return false;
  }
  for (uint32_t y = 0; y < height_; ++y) {
    const uint32_t flipped_y = turns >= 2 ? height_ - 1 - y : y;
    for (uint32_t x = 0; x < width_; ++x) {
      const uint32_t flipped_x = turns == 1 || turns == 2 ? width_ - 1 - x : x;
      turned.PutPixel(sideways ? flipped_y : flipped_x, sideways ? flipped_x : flipped_y,
                      GetPixel(x, y));
    }
  }
  TakePixels(std::move(turned));
  rotation_applied_ = true;
  return true;
}

void BitmapImage::PutPixel(uint32_t x, uint32_t y, uint32_t color) {
  const size_t size = bits_per_pixel_ / 8;
  StoreBytes(GetOwnRow(y), x * size, BytesOf(color).first(size));
}

uint32_t BitmapImage::GetPaletteColor(uint32_t index) const {
  const std::span<const uint32_t> colors = palette_.GetColors();
  return index < colors.size() ? SwapRedAndBlue(colors[index]) : ColorPalette::kBlack;
}

void BitmapImage::TakePixels(BitmapImage&& other) {
  width_ = other.width_;
  height_ = other.height_;
  bits_per_pixel_ = other.bits_per_pixel_;
  pixels_ = std::move(other.pixels_);
  top_row_ = other.top_row_;
  stride_ = other.stride_;
}

}  // namespace kestrun
