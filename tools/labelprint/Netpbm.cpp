/*
 * Turns a whole image file held in memory into a bitmap: the magic picks the format, TakeNumber
 * eats the header from the front of the view, and Raster converts the rows that remain. The size
 * check comes before the bitmap is made and covers the row reads after it. Bytes beyond the last
 * row are ignored.
 */
#include "tools/labelprint/Netpbm.h"

#include <algorithm>
#include <charconv>

#include "tools/labelprint/LineReader.h"

namespace labelprint {
namespace {

using standin::Palette;

constexpr std::string_view kWhitespace = " \t\r\n\v\f";
constexpr LONG kLargestSide = 65535;
constexpr LONG kLargestMaximum = 65535;
constexpr uint32_t kLargestByte = 255;

bool StartsWithWhitespace(std::string_view text) { return text.find_first_of(kWhitespace) == 0; }

// Takes a number of the header with the whitespace and the comments before it.
LONG TakeNumber(std::string_view& rest, LONG most) {
  while (StartsWithWhitespace(rest) || rest.starts_with('#')) {
    // A comment is dropped up to its newline, which the next round removes as whitespace. Without
    // a newline the rest of the file goes.
    rest.remove_prefix(rest.front() == '#' ? std::min(rest.find('\n'), rest.size()) : 1);
  }
  LONG value = 0;
  const char* stop = std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr;
  rest.remove_prefix(stop - rest.data());
  // from_chars leaves value at 0 when there are no digits or too many, so the lower bound catches
  // both. The whitespace after the number is left in place.
  if (value < 1 || value > most || !StartsWithWhitespace(rest)) {
    throw JobError("the image's header is damaged");
  }
  return value;
}

// The rows after the header.
struct Raster {
  ULONG format;
  SIZEL size;
  uint32_t maximum;

  size_t SampleSize() const { return maximum > kLargestByte ? 2 : 1; }
  size_t BitmapRowSize() const { return standin::RowBytes(size.cx, standin::BitsPerPixel(format)); }
  size_t FileRowSize() const { return BitmapRowSize() * SampleSize(); }

  uint8_t Level(std::string_view row, size_t sample) const {
    uint32_t value = 0;
    // Two-byte samples have the high byte first.
    for (const char byte : row.substr(sample * SampleSize(), SampleSize())) {
      value = value << 8 | static_cast<uint8_t>(byte);
    }
    // Scales to 0..255 with rounding: 512 of 1023 gives (130560 + 511) / 1023 = 128. Samples above
    // the maximum are clamped, and 65535 * 255 still fits 32 bits.
    return static_cast<uint8_t>((std::min(value, maximum) * kLargestByte + maximum / 2) / maximum);
  }

  // The file has 1 for black and red first; a bitmap has 0 for black and blue first.
  void ConvertRow(std::string_view from, uint8_t* to) const {
    for (size_t i = 0; i < BitmapRowSize(); ++i) {
      to[i] = format == BMF_1BPP ? static_cast<uint8_t>(~from[i])
                                 : Level(from, format == BMF_24BPP ? i - i % 3 + (2 - i % 3) : i);
    }
  }
};

ULONG FormatOf(std::string_view magic) {
  if (magic == "P4") return BMF_1BPP;
  if (magic == "P5") return BMF_8BPP;
  if (magic == "P6") return BMF_24BPP;
  throw JobError("the image is no binary PBM, PGM or PPM");
}

}  // namespace

standin::Image ReadNetpbm(std::string_view file) {
  Raster raster{FormatOf(file.substr(0, 2)), {}, 1};
  // FormatOf has thrown for anything shorter than two bytes.
  file.remove_prefix(2);
  // Braces evaluate left to right, which keeps width before height.
  raster.size = {TakeNumber(file, kLargestSide), TakeNumber(file, kLargestSide)};
  if (raster.format != BMF_1BPP) raster.maximum = TakeNumber(file, kLargestMaximum);
  // Exactly one whitespace byte ends the header, since the next one may already be a sample that
  // looks like whitespace.
  file.remove_prefix(1);
  if (file.size() < raster.FileRowSize() * raster.size.cy) throw JobError("the image is cut short");

  standin::Image image{standin::Bitmap(raster.size, raster.format, /*flags=*/0)};
  if (raster.format == BMF_1BPP) image.palette = Palette::BlackAndWhite();
  if (raster.format == BMF_8BPP) image.palette = Palette::Greys();
  for (LONG y = 0; y < raster.size.cy; ++y) {
    raster.ConvertRow(file.substr(y * raster.FileRowSize()), standin::Row(image.pixels, y));
  }
  return image;
}

}  // namespace labelprint
