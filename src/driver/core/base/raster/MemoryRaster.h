#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "driver/core/base/geometry/InclusiveRect.h"
#include "driver/core/base/geometry/LabelParameters.h"
#include "driver/core/base/raster/RibbonPanel.h"
#include "foundation/containers/Bytes.h"
#include "foundation/containers/Flags.h"
#include "foundation/math/OPoint.h"
#include "model/ModelRecord.h"

namespace kestrun {

// Further turns of an image on its way out. Only the first of those that are set counts.
enum class RasterMirror : uint32_t { HalfTurn = 0x1, QuarterTurn = 0x2, ThreeQuarterTurn = 0x4 };

// A one-bit image for the printer, of up to four planes. It begins as the source rows of a page, in
// which a clear bit is ink, and ends as the rotated rows: the page's printed area, turned for the
// printer, in which a set bit is a dot. Running out of memory throws.
class MemoryRaster {
 public:
  MemoryRaster() = default;
  MemoryRaster(MemoryRaster&&) = default;
  MemoryRaster& operator=(MemoryRaster&&) = default;

  // ---- The source ----

  // White rows of its own, to be filled through GetRow.
  void Create(int32_t width, int32_t height, int32_t planes = 1);
  ByteSpan GetRow(int32_t y, int32_t plane = 0);
  // Looks at another's rows, which must last until it is rotated. The stride may be negative.
  void Attach(const uint8_t* top_row, int32_t width, int32_t height, ptrdiff_t stride);
  void TakeOver(MemoryRaster& target) { target = std::exchange(*this, {}); }

  // Quarter turns counter-clockwise.
  void SetRotation(uint32_t turns) { rotation_ = turns % 4; }
  uint32_t GetRotation() const { return rotation_; }
  void SetPanel(RibbonPanel panel) { panel_ = panel; }
  RibbonPanel GetPanel() const { return panel_; }
  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }
  int32_t GetPlanes() const { return planes_; }

  // Makes the printed area the box around all ink, cut to `clip`. False when that is nothing.
  bool Trim(const InclusiveRect& clip);
  // What lies around the printed area, on the unturned page.
  const Margins& GetMargins() const { return margins_; }

  // ---- The rotated rows ----

  // Each lets go of the source rows, and turns nothing when that has been done.
  void Rotate() { BuildRotatedRows(rotation_); }
  // Adds the turns of the printer's coordinate system, and moves the printed area by `offset`.
  void RotateForOutput(TransformSystem system, Flags<RasterMirror> mirror = {}, OPoint offset = {});
  // Widens the image to the left, so that it keeps its dots where they are if it is placed not at
  // `x` but at the multiple of 8 that is returned. An image of several planes stays at `x`.
  int32_t AlignToByte(int32_t x);

  Margins GetRotatedMargins() const;
  int32_t GetRotatedWidth() const { return rotated_width_; }
  int32_t GetRotatedRows() const { return rotated_rows_; }
  size_t GetRotatedBytesPerRow() const { return rotated_row_bytes_; }
  // The bits beyond the width are clear.
  ByteView GetRotatedRow(int32_t y, int32_t plane = 0) const {
    return ByteView(rotated_).subspan(GetRotatedOffset(y, plane), rotated_row_bytes_);
  }
  // How many rows of the first plane are alike, from `y` on in steps of 1 or -1: 1 to `limit`.
  int32_t CountEqualRows(int32_t y, int32_t step, int32_t limit) const;

 private:
  size_t GetRotatedOffset(int32_t y, int32_t plane) const {
    return (static_cast<size_t>(plane) * rotated_rows_ + y) * rotated_row_bytes_;
  }
  ByteSpan EditRotatedRow(int32_t y, int32_t plane) {
    return ByteSpan(rotated_).subspan(GetRotatedOffset(y, plane), rotated_row_bytes_);
  }
  class InkWords;

  ByteView GetSourceRow(int32_t y, int32_t plane) const;
  int32_t FindInkRow(int32_t y, int32_t step) const;
  bool IsWhiteBlock(int32_t top, int32_t rows) const;
  bool IsBlankRow(int32_t y) const;
  InclusiveRect FindInkColumns(const InkWords& words, int32_t top, int32_t bottom) const;

  void BuildRotatedRows(uint32_t turns);
  void CopyRows(int32_t plane);
  void CopyRowsUpsideDown(int32_t plane);
  void CopyColumns(int32_t plane, bool clockwise);
  void FreeRows();

  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t planes_ = 0;
  uint32_t rotation_ = 0;
  RibbonPanel panel_ = RibbonPanel::Ink;
  Margins margins_;

  // In both forms the planes follow one another.
  Bytes own_rows_;
  const uint8_t* top_row_ = nullptr;  // null when there are no source rows
  ptrdiff_t stride_ = 0;

  Bytes rotated_;
  int32_t rotated_width_ = 0;
  int32_t rotated_rows_ = 0;
  size_t rotated_row_bytes_ = 0;
};

}  // namespace kestrun
