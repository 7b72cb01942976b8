/*
 * Runs the driver's ditherer and a naive reference over the same small pictures and demands the
 * same index for each dot, then pins down some results worked out by hand. Dither() joins a
 * DibSampler and a ColorDitherer in a DitheredImage and collects its rows; DitherGrey() feeds it a
 * single grey stretched to a size. EveryMethod() supplies the parameter sets that the loops go
 * through. The last tests check the sampler, the row packing and the monochrome brushes without
 * the reference.
 */
#include <gmock/gmock.h>

#include <bit>

#include "gdi/graphics/dither/DitherBrush.h"
#include "gdi/graphics/dither/DitheredImage.h"
#include "gdi/graphics/dither/RowPacking.h"
#include "tests/gdi/graphics/DitherReference.h"

namespace kestrun {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// White stands at 0 and 3 and 0x0000FF at 2 and 5, so comparing indices also checks which of two
// equal inks is chosen.
const std::vector<uint32_t> kInks = {0xFFFFFF, 0x000000, 0x0000FF, 0xFFFFFF,
                                     0x20C040, 0x0000FF, 0xFF0000, 0x00FFFF};

DibSampler SamplerOf(const standin::Image& image, const ORect& source, OPoint size) {
  DibSampler sampler;
  InitDibFromSurface(sampler, image.pixels, image.palette.colors());
  sampler.SetSourceRect(source);
  sampler.SetDestinationSize(size);
  return sampler;
}

// NextRow() hands out the bottom row first, so the rows are filled from the last to the first.
// With DitherOutput::Colors a row holds three bytes for each dot instead of one index.
IndexRows Dither(const ReferenceBlit& blit, DitherOutput output = DitherOutput::Indices) {
  DibSampler sampler = SamplerOf(blit.image, blit.source, {blit.size.cx, blit.size.cy});
  ColorDitherer ditherer;
  ditherer.SetParameters(blit.parameters);
  ditherer.SetPaletteColors(blit.palette);
  ditherer.SetColorMode(static_cast<DitherColorMode>(blit.mode), output);
  DitheredImage image(sampler, ditherer, {{}, blit.size});
  IndexRows rows(blit.size.cy);
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    const ByteView indices = image.NextRow();
    row->assign(indices.begin(), indices.end());
  }
  return rows;
}

IndexRows DitherGrey(uint8_t grey, SIZEL size, const ColorAdjustment& parameters) {
  const standin::Image image{standin::Bitmap({1, 1}, BMF_1BPP),
                             standin::Palette({grey * 0x010101U})};
  return Dither({image, {0, 0, 1, 1}, size, parameters});
}

// Methods 0 and 5 have no further choice; the others appear once for each value of their own
// index, which makes 2 + 3 + 4 + 20 + 5 = 34 sets.
std::vector<ColorAdjustment> EveryMethod() {
  std::vector<ColorAdjustment> methods{{.method = 0, .options{}}, {.method = 5, .options{}}};
  const auto add = [&](int16_t method, int16_t ColorAdjustment::*choice, int16_t count) {
    for (int16_t index = 0; index < count; ++index) {
      methods.emplace_back().method = method;
      methods.back().*choice = index;
    }
  };
  add(1, &ColorAdjustment::bayer_size_index, 3);
  add(2, &ColorAdjustment::cluster_size_index, 4);
  add(3, &ColorAdjustment::screen_index, 20);
  add(4, &ColorAdjustment::diffusion_kernel, 5);
  return methods;
}

TEST(Dither, EveryMethodAndColorModeAgreesWithTheReferenceDotForDot) {
  const standin::Image image = NoiseImage({45, 41}, BMF_24BPP);
  size_t number = 0;
  for (const ColorAdjustment& parameters : EveryMethod()) {
    for (uint32_t mode = 0; mode <= 5; ++mode) {
      const ReferenceBlit blit{image, {0, 0, 45, 41}, {45, 41}, parameters, mode, kInks};
      ASSERT_EQ(Dither(blit), DitherNaively(blit)) << "method " << number << ", mode " << mode;
    }
    ++number;
  }
}

// Noise would seldom notice one wrong entry of a matrix.
TEST(Dither, EveryCellOfEveryMatrixTurnsWhiteAtItsOwnGrey) {
  standin::Image ramp{standin::Bitmap({256, 1}, BMF_8BPP), standin::Palette::Greys()};
  for (LONG x = 0; x < 256; ++x) standin::SetPixelAt(ramp.pixels, x, 0, x);
  for (const ColorAdjustment& parameters : EveryMethod()) {
    if (parameters.method > 2) continue;
    // Each grey becomes a block of 8 x 8 dots, grey 3 filling columns 24 to 31, so it meets each
    // cell of a matrix whose sides divide 8.
    const ReferenceBlit blit{ramp, {0, 0, 256, 1}, {256 * 8, 8}, parameters};
    ASSERT_TRUE(Dither(blit) == DitherNaively(blit)) << parameters.method;
  }
}

TEST(Dither, EverySourceDepthScaleAndAdjustmentAgreesWithTheReference) {
  const ColorAdjustment adjustments[] = {
      {4, 0, 0, 0, 0, 0, 0, 0, 1, 0, {}},
      {4, -30, 45, 100, -20, 7, 0, 0, 0, 0, {}},
      {1, 60, -35, -100, 0, 90, 2, 0, 0, 0, ColorOption::Negative},
  };
  for (ULONG format = BMF_1BPP; format <= BMF_32BPP; ++format) {
    const standin::Image image = NoiseImage({29, 13}, format, format % 2 ? BMF_TOPDOWN : 0);
    // The source is 26 x 10 pixels, so the first size copies it, the second enlarges it and the
    // others shrink it, down to a single column or row.
    for (const SIZEL size : {SIZEL{26, 10}, {61, 23}, {7, 3}, {1, 9}, {2, 1}}) {
      for (const ColorAdjustment& parameters : adjustments) {
        for (const uint32_t mode : {0, 1, 3}) {
          const ReferenceBlit blit{image, {3, 2, 29, 12}, size, parameters, mode, kInks};
          ASSERT_EQ(Dither(blit), DitherNaively(blit))
              << format << ' ' << size.cx << ' ' << parameters.brightness << ' ' << mode;
        }
      }
    }
  }
}

TEST(Dither, GreysWorkedByHand) {
  ColorAdjustment parameters;
  EXPECT_EQ(DitherGrey(127, {1, 1}, parameters), IndexRows{{0}});
  EXPECT_EQ(DitherGrey(128, {1, 1}, parameters), IndexRows{{1}});
  // The matrix 0 128 / 192 64 begins in the bottom row.
  parameters.method = 1;
  // The bottom row compares 150 with 0 and 128 and is white twice; the row above compares it with
  // 192 and 64 and is white only at the 64.
  EXPECT_EQ(DitherGrey(150, {2, 2}, parameters), (IndexRows{{0, 1}, {1, 1}}));
  parameters.method = 3;
  EXPECT_EQ(DitherGrey(128, {3, 2}, parameters), (IndexRows{{0, 1, 0}, {1, 0, 1}}));
  // 100, 100 + 44, 100 - 48, 100 + 23, 100 + 54
  parameters.method = 4;
  // A dot passes 7/16 of its error to the right. Black 100 passes on about 44; 144 turns white,
  // and 144 - 255 = -111 passes on about -48; 52 and 123 stay black, and 154 is white again.
  EXPECT_EQ(DitherGrey(100, {5, 1}, parameters), (IndexRows{{0, 1, 0, 0, 1}}));
}

TEST(Dither, GivesTheChosenColorsInPlaceOfTheirIndices) {
  standin::Image image{standin::Bitmap({4, 1}, BMF_24BPP)};
  LONG x = 0;
  for (const uint32_t rgb : {0x101010, 0xE02010, 0x50D030, 0x1030E0})
    standin::SetPixelAt(image.pixels, x++, 0, rgb);
  const auto colors_in = [&](uint32_t mode) {
    return Dither({image, {0, 0, 4, 1}, {4, 1}, {}, mode, kInks}, DitherOutput::Colors)[0];
  };
  EXPECT_THAT(colors_in(0), ElementsAre(0, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0));
  // The bytes come out blue first, while the inks keep red in the low byte: 0xE02010 is nearest to
  // the ink 0x0000FF and gives 0, 0, 255.
  EXPECT_THAT(colors_in(1), ElementsAre(0, 0, 0, 0, 0, 255, 0x20, 0xC0, 0x40, 255, 0, 0));
  for (const uint32_t mode : {2, 3})
    EXPECT_THAT(colors_in(mode), ElementsAre(0, 0, 0, 0, 0, 255, 0, 255, 0, 255, 0, 0));
}

TEST(Dither, WhiteAndBlackStayPureUnderEveryMethod) {
  for (const ColorAdjustment& parameters : EveryMethod()) {
    EXPECT_THAT(DitherGrey(255, {300, 10}, parameters), Each(Each(1))) << parameters.screen_index;
    EXPECT_THAT(DitherGrey(0, {30, 10}, parameters), Each(Each(0)));
  }
}

TEST(Dither, AMissingPaletteGivesNoInkAndAWildIndexTheNearestChoice) {
  const standin::Image image = NoiseImage({9, 9}, BMF_24BPP);
  for (const ColorAdjustment& parameters : EveryMethod()) {
    for (const size_t colors : {0, 17}) {
      // The noise holds pure white, which would choose a grey over the black entry if these 17
      // colors were used. Index 0 throughout shows that they are ignored like an empty palette.
      std::vector<uint32_t> palette(colors, 0x808080);
      if (colors > 0) palette[0] = 0;
      EXPECT_THAT(Dither({image, {0, 0, 9, 9}, {9, 9}, parameters, 1, palette}), Each(Each(0)));
    }
  }
  for (int16_t method = 1; method <= 4; ++method) {
    // An index past the end becomes the last one, 2, 3 or 19, and a negative one becomes 0.
    EXPECT_EQ(DitherGrey(90, {9, 9}, {method, 0, 0, 0, 0, 0, 99, 99, -1, 99, {}}),
              DitherGrey(90, {9, 9}, {method, 0, 0, 0, 0, 0, 2, 3, 0, 19, {}}));
  }
}

TEST(DibSampler, ReadsNothingOutsideTheBitmapAndSaysWhatItCovers) {
  standin::Image image{standin::Bitmap({2, 2}, BMF_24BPP)};
  standin::SetPixelAt(image.pixels, 0, 0, 0x010203);
  standin::SetPixelAt(image.pixels, 1, 0, 0x040506);
  DibSampler sampler = SamplerOf(image, {-1, 0, 4, 3}, {7, 3});
  // The columns show the pixels -1, -1, 0, 1, 1, 2, 3 and the rows 2, 1, 0.
  EXPECT_EQ(sampler.GetCoveredArea(), ORect(2, 1, 5, 3));
  // Columns 1 to 6 are selected, 7 being the end. Those outside the bitmap repeat its nearest edge
  // pixel, and output row 2 reads source row 0.
  sampler.SelectColumns(1, 7);
  EXPECT_THAT(sampler.FillScaled(2),
              ElementsAre(0x010203, 0x010203, 0x040506, 0x040506, 0x040506, 0x040506));

  // The source is 2^32 - 1 pixels wide, too much for a signed 32-bit difference. It advances about
  // two pixels a column, so at most one column lands in the bitmap, and row 0, far below it, is
  // held to row 1.
  sampler = SamplerOf(image, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {INT32_MAX, INT32_MAX});
  EXPECT_LE(sampler.GetCoveredArea().Width(), 1);
  EXPECT_EQ(sampler.GetSourceRow(0), 1);
  EXPECT_FALSE(SamplerOf(image, {0, 0, 2, 2}, {0, 5}).HasOutput());
}

TEST(RowPacking, BeginsAtTheTopOfAByteAndClearsTheRest) {
  Bytes row(3, 0xEE);
  PackBits(Bytes{1, 0, 1, 1, 0, 0, 0, 1, 0, 1, 1}, row);
  EXPECT_THAT(row, ElementsAre(0xB1, 0x60, 0xEE));
  PackNibbles(Bytes{1, 14, 8}, row);
  EXPECT_THAT(row, ElementsAre(0x1E, 0x80, 0xEE));
}

int CountWhite(const ColorAdjustment& adjustment, uint32_t color) {
  int count = 0;
  for (const auto& row : MakeDitherBrush(adjustment, color)) {
    for (const uint8_t byte : row) count += std::popcount(byte);
  }
  return count;
}

TEST(DitherBrush, HasAsManyWhiteDotsAsTheAdjustedGreyAsksFor) {
  ColorAdjustment adjustment;
  EXPECT_EQ(CountWhite(adjustment, 0x7F7F7F), 0);
  EXPECT_EQ(CountWhite(adjustment, 0x808080), 1024);
  for (adjustment.method = 1; adjustment.method <= 5; ++adjustment.method) {
    // A tile of 64 dots gains a white dot every four greys and occurs 16 times in the brush of 32
    // x 32: grey 7 gives 2 * 16 and grey 255 gives 64 * 16.
    for (int grey = 0; grey <= 255; ++grey)
      ASSERT_EQ(CountWhite(adjustment, grey * 0x010101), (grey + 1) / 4 * 16);
  }
  adjustment.method = 1;
  adjustment.options = ColorOption::Negative;
  // Negative does not change a brush: red still counts as grey 76, and (76 + 1) / 4 is 19.
  EXPECT_EQ(CountWhite(adjustment, 0x0000FF), 19 * 16);  // grey 76
  EXPECT_EQ(CountWhite(adjustment, 0xFF0000), 9 * 16);   // grey 38
  adjustment.green = 100;
  EXPECT_EQ(CountWhite(adjustment, 0x000000), 14 * 16);  // grey 55
}

TEST(DitherBrush, TheCoarseOneIsTheFineOneDoubledFromItsRightHalf) {
  // Grey 7 has two white dots in a tile: (0, 0) and (4, 4).
  for (const int16_t method : {1, 2, 3, 4}) {
    const DitherBrush brush = MakeDitherBrush({.method = method, .options{}}, 0x070707);
    for (size_t y = 0; y < 32; ++y) {
      std::array<uint8_t, 4> row{};
      if (method == 1 || method == 4) {
        if (y % 4 == 0) row.fill(y % 8 == 0 ? 0x80 : 0x08);
      } else if (y % 8 < 2) {
        // Doubling makes each dot 2 x 2 and the tile 16 wide. Starting from the right half puts
        // the dot (0, 0) at column 8, which is byte 1, and the dot (4, 4) at column 0 of row 8.
        row[y % 16 < 2 ? 1 : 0] = row[y % 16 < 2 ? 3 : 2] = 0xC0;
      }
      EXPECT_EQ(brush[y], row) << "method " << method << ", row " << y;
    }
  }
}

}  // namespace
}  // namespace kestrun
