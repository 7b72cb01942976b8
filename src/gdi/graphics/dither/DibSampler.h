#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/containers/Bytes.h"
#include "foundation/math/ORect.h"
#include "platform/DdiTypes.h"

namespace kestrun {

// Another's pixels, of 1, 4, 8, 16 (5-5-5), 24 or 32 bits.
struct Dib {
  const uint8_t* top_row = nullptr;
  ptrdiff_t stride = 0;
  OPoint size;
  uint32_t bits_per_pixel = 0;
};

// Scales a rectangle of a bitmap by nearest neighbour, a row at a time. The scaled picture's row 0
// is its bottom row. No pixel outside the bitmap is ever read: the nearest one stands in for it.
class DibSampler {
 public:
  // The palette is 0x00BBGGRR; an index beyond it is black.
  void Attach(const Dib& dib, std::span<const uint32_t> palette);
  void SetSourceRect(const ORect& rect);
  void SetDestinationSize(OPoint size);
  void FlipHorizontal() { columns_.reversed = !columns_.reversed; }
  void FlipVertical() { rows_.reversed = !rows_.reversed; }

  OPoint GetDestinationSize() const { return {columns_.scaled_length, rows_.scaled_length}; }
  // Whether the bitmap has pixels that can be read and the scaled picture has room for some. All
  // that follows depends on it.
  bool HasOutput() const;
  // The part of the scaled picture that shows pixels of the bitmap.
  ORect GetCoveredArea() const;

  // Chooses the columns of the scaled picture that FillScaled gives.
  void SelectColumns(int32_t first, int32_t end);
  // Scaled rows with the same answer are alike.
  int32_t GetSourceRow(int32_t row) const { return rows_.Locate(row, dib_.size.y); }
  // One colour, 0x00RRGGBB, for each chosen column. They last until the next call.
  std::span<const uint32_t> FillScaled(int32_t row);
  // The whole scaled picture as rows of blue, green and red bytes without padding.
  Bytes GetScaledBits();

 private:
  // How one axis of the scaled picture lies on the bitmap's, which is `limit` pixels long.
  struct Axis {
    struct Range {
      int32_t first;
      int32_t end;
    };

    int32_t Locate(int32_t scaled, int32_t limit) const;
    Range GetCoveredRange(int32_t limit) const;
    int32_t CountBefore(int32_t pixel) const;

    int32_t origin = 0;
    int64_t length = 0;
    int32_t scaled_length = 0;
    bool reversed = false;
  };

  template <uint32_t kBitsPerPixel>
  uint32_t GetPixel(const uint8_t* row, size_t x) const;
  template <uint32_t kBitsPerPixel>
  void ReadRow(const uint8_t* row);

  Dib dib_;
  std::array<uint32_t, UINT8_MAX + 1> palette_{};
  Axis columns_;
  Axis rows_{.reversed = true};
  std::vector<uint32_t> source_columns_;
  std::vector<uint32_t> colors_;
};

void InitDibFromSurface(DibSampler& sampler, const SURFOBJ& surface,
                        std::span<const uint32_t> palette);

}  // namespace kestrun
