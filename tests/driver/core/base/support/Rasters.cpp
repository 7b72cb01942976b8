/*
 * Converts between pictures, held as rows of text, and the one-bit rasters under test, and
 * generates pictures to fill them. What a rotated raster gives back as a picture can be compared
 * with the source picture turned as text.
 */
#include "tests/driver/core/base/support/Rasters.h"

#include <gtest/gtest.h>

#include <random>

namespace kestrun {

MemoryRaster RasterOf(const Picture& picture) {
  MemoryRaster raster;
  // The first row sets the width, so a picture needs at least one row.
  raster.Create(picture[0].size(), picture.size());
  for (size_t y = 0; y < picture.size(); ++y) {
    for (size_t x = 0; x < picture[y].size(); ++x) {
      if (picture[y][x] == '#') standin::WritePixel(raster.GetRow(y).data(), 1, x, 0);
    }
  }
  return raster;
}

Picture RotatedPictureOf(const MemoryRaster& raster, int32_t plane) {
  Picture picture(raster.GetRotatedRows());
  for (size_t y = 0; y < picture.size(); ++y) {
    const ByteView row = raster.GetRotatedRow(y, plane);
    for (size_t x = 0; x < 8 * row.size(); ++x)
      picture[y] += ".#"[standin::ReadPixel(row.data(), 1, x)];
    EXPECT_EQ(picture[y].find('#', raster.GetRotatedWidth()), std::string::npos) << "row " << y;
    picture[y].resize(raster.GetRotatedWidth());
  }
  return picture;
}

Picture NoisePicture(size_t width, size_t height, size_t longest_run) {
  std::mt19937 random;
  Picture picture(height);
  for (std::string& row : picture) {
    while (row.size() < width) {
      const char pixel = ".#"[random() % 2];
      row.append(1 + random() % longest_run, pixel);
    }
    // The last run may overshoot the width and is cut here.
    row.resize(width);
  }
  // Needs a width and a height of at least 1.
  for (std::string* row : {&picture.front(), &picture.back()}) row->front() = row->back() = '#';
  return picture;
}

Picture Turned(Picture picture, uint32_t turns) {
  for (; turns > 0; --turns) {
    Picture turned(picture[0].size());
    for (const std::string& row : picture) {
      // The last column becomes the first row: the rows AB and CD turn into BD and AC.
      for (size_t x = 0; x < row.size(); ++x) turned[row.size() - 1 - x] += row[x];
    }
    picture = std::move(turned);
  }
  return picture;
}

}  // namespace kestrun
