/*
 * Yields the dithered rows of a window by working through an area that is equal or larger. The
 * constructor fixes that area and prepares sampler and ditherer for its columns; NextRow then has
 * DitherRow scale, adjust and dither a row, and cuts the window's columns out of it. The top of
 * work_ is the row counter that both share, so rows come out in ascending order.
 */
#include "gdi/graphics/dither/DitheredImage.h"

#include "gdi/GdiBounds.h"

namespace kestrun {
namespace {

constexpr OPoint kLargestWholePicture{10922, 32767};

// The rule depends on the picture alone, so that all its pieces follow the same one.
bool IsDiffusedWhole(const DibSampler& sampler) {
  const OPoint size = sampler.GetDestinationSize();
  return DitheredImage::CanBeWorkedWhole(sampler) &&
         int64_t{size.x} * size.y <= kMostDiffusedPictureDots;
}

// All the dots that those of the window depend on.
ORect GetWorkArea(const DibSampler& sampler, const ColorDitherer& ditherer, const ORect& window) {
  if (!ditherer.DiffusesErrors() || !IsDiffusedWhole(sampler)) return window;
  return {0, 0, sampler.GetDestinationSize().x, window.bottom};
}

}  // namespace

bool DitheredImage::CanBeWorkedWhole(const DibSampler& sampler) {
  const OPoint size = sampler.GetDestinationSize();
  return size.x <= kLargestWholePicture.x && size.y <= kLargestWholePicture.y;
}

DitheredImage::DitheredImage(DibSampler& sampler, ColorDitherer& ditherer, const ORect& window)
    : sampler_(sampler),
      ditherer_(ditherer),
      window_(window),
      work_(GetWorkArea(sampler, ditherer, window)) {
  ditherer_.SetImage(work_.Width());
  sampler_.SelectColumns(work_.left, work_.right);
}

// The first call also works off the rows before the window, whose errors reach into it. With the
// window at column 100, the work area at 0 and 3 bytes per dot, the cut starts at byte 300.
std::span<const uint8_t> DitheredImage::NextRow() {
  while (work_.top < window_.top) DitherRow();
  const size_t dot_bytes = ditherer_.GetBytesPerDot();
  return DitherRow().subspan((window_.left - work_.left) * dot_bytes, window_.Width() * dot_bytes);
}

std::span<const uint8_t> DitheredImage::DitherRow() {
  const int32_t row = work_.top++;
  const int32_t source_row = sampler_.GetSourceRow(row);
  // Enlarging repeats a source row, whose adjusted colours then serve again; Run is still needed,
  // as a dot also depends on its place.
  if (source_row != adjusted_source_row_) ditherer_.Adjust(sampler_.FillScaled(row));
  adjusted_source_row_ = source_row;
  return ditherer_.Run({work_.left, row});
}

}  // namespace kestrun
