/*
 * Converts between 1-bit surfaces and rows of text, and measures the black in a surface. One walk
 * over the pixels, row by row from the left, serves the conversions, the count and the bounding
 * box.
 */
#include "tests/standin/support/Pictures.h"

#include <optional>

#include "standin/gdi/Rectangles.h"

namespace kestrun {
namespace {

template <typename Visit>
void ForEachPixel(const SURFOBJ& surface, Visit visit) {
  for (LONG y = 0; y < surface.sizlBitmap.cy; ++y) {
    for (LONG x = 0; x < surface.sizlBitmap.cx; ++x)
      visit(x, y, standin::PixelAt(surface, x, y) == 0);
  }
}

}  // namespace

standin::Bitmap BitmapOf(const Picture& picture, FLONG flags) {
  // The first row sets the width. at() throws for a picture without rows and for a later row that
  // is shorter, while the excess of a longer row is ignored.
  standin::Bitmap bitmap(
      {static_cast<LONG>(picture.at(0).size()), static_cast<LONG>(picture.size())}, BMF_1BPP,
      flags);
  ForEachPixel(bitmap, [&](LONG x, LONG y, bool) {
    standin::SetPixelAt(bitmap, x, y, picture[y].at(x) != '#');
  });
  return bitmap;
}

standin::Bitmap WhiteBitmap(LONG width, LONG height) {
  return BitmapOf(Picture(height, std::string(width, '.')));
}

Picture PictureOf(const SURFOBJ& surface) {
  Picture picture(surface.sizlBitmap.cy);
  ForEachPixel(surface, [&](LONG, LONG y, bool black) { picture[y] += black ? '#' : '.'; });
  return picture;
}

size_t CountBlack(const SURFOBJ& surface) {
  size_t count = 0;
  ForEachPixel(surface, [&](LONG, LONG, bool black) { count += black; });
  return count;
}

std::string BlackBounds(const SURFOBJ& surface) {
  std::optional<RECTL> bounds;
  ForEachPixel(surface, [&](LONG x, LONG y, bool black) {
    const RECTL pixel = standin::RectAt({x, y}, {1, 1});
    // The first black pixel is united with itself, so the box starts there and not at the origin:
    // black at (2,1) and (4,3) gives "2,1,5,4".
    if (black) bounds = standin::Union(bounds.value_or(pixel), pixel);
  });
  return bounds ? Describe(*bounds) : "";
}

std::string Describe(const RECTL& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
         std::to_string(rect.right) + "," + std::to_string(rect.bottom);
}

}  // namespace kestrun
