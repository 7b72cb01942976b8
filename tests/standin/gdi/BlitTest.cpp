/*
 * Checks the engine's block transfers and stretches, in the larger tests by painting each picture
 * twice: once through the engine and once pixel by pixel in plain test code. Both pictures start
 * as noise from the same seed, so a pixel that the engine should leave alone must still hold its
 * old value. Whole buffers are then compared. The smaller tests use letter pictures, with # for
 * black, and cover refusals, palettes, overlapping copies, clips and surface handles. Seeds are
 * fixed, so a failing case can be repeated.
 */
#include <gmock/gmock.h>

#include <random>

#include "platform/Ddi.h"
#include "standin/gdi/Rectangles.h"
#include "standin/gdi/engine/Brush.h"
#include "standin/gdi/engine/Clip.h"
#include "standin/gdi/engine/Painter.h"
#include "standin/gdi/engine/Surface.h"
#include "standin/gdi/engine/Xlate.h"
#include "tests/standin/support/Pictures.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using namespace standin;
using ::testing::ElementsAre;

using Blit = StandInTest;

// Fills the whole buffer, row padding included, from a generator seeded by the caller. The
// generator yields a fixed sequence for a given seed, so two calls with the same arguments give
// equal bitmaps; the tests build the target and the expected picture that way.
Bitmap Noise(SIZEL size, ULONG format, uint32_t seed, FLONG flags = BMF_TOPDOWN) {
  Bitmap bitmap(size, format, flags);
  std::mt19937 random(seed);
  for (uint8_t& byte : std::span(static_cast<uint8_t*>(bitmap.pvBits), bitmap.cjBits)) {
    byte = static_cast<uint8_t>(random());
  }
  return bitmap;
}

// Copies the raw buffer, so a comparison covers bytes that belong to no pixel. Two bitmaps match
// only if their rows also lie in memory the same way up.
std::string Memory(const SURFOBJ& surface) {
  return {static_cast<const char*>(surface.pvBits), surface.cjBits};
}

// Works out a ternary raster operation bit by bit. The pattern, source and destination bits form a
// row number from 0 to 7, and that bit of the table is the result. With 0xCC, a set source bit
// alone gives row 2, whose bit is 1, and a set pattern bit alone gives row 4, whose bit is 0: the
// operation copies the source.
uint32_t TruthTable(uint32_t table, uint32_t pattern, uint32_t source, uint32_t destination) {
  uint32_t result = 0;
  for (int bit = 0; bit < 32; ++bit) {
    const uint32_t row =
        (pattern >> bit & 1) * 4 + (source >> bit & 1) * 2 + (destination >> bit & 1);
    result |= (table >> row & 1) << bit;
  }
  return result;
}

// The whole memory is compared, so padding and neighbouring pixels count too.
TEST_F(Blit, EveryOperationFollowsItsTruthTableAtEveryDepthAndAlignment) {
  for (const ULONG format : {BMF_1BPP, BMF_4BPP, BMF_24BPP}) {
    for (ROP4 set = 0; set < 256; ++set) {
      // Every third operation has the same table on both sides of the mask, so the mask makes no
      // difference; the others get two different ones. Operation 3 uses 3 twice, while operation 4
      // uses 4 * 7 + 1 = 29 where the mask is clear.
      const ROP4 clear = set % 3 == 0 ? set : (set * 7 + 1) & 0xFF;
      const LONG n = static_cast<LONG>(set);
      // The left edge runs from -2 to 10 and the right one from 11 to 41, so the area is never
      // empty and may overhang the 37-pixel target on both sides. Even 43 pixels wide it fits what
      // it reads: at most 8 + 43 = 51 of the 52 source columns, and 6 + 43 = 49 of the mask's.
      RECTL area{n % 13 - 2, 1, 11 + n * 5 % 31, 4};
      POINTL from{n % 9, 2}, mask_from{n % 7, 0}, origin{n % 5 - 2, 1};
      Bitmap target = Noise({37, 5}, format, set);
      Bitmap source = Noise({52, 6}, format, set + 1, /*flags=*/0);
      Bitmap mask = Noise({52, 3}, BMF_1BPP, set + 2);
      const Bitmap tile = Noise({5, 2}, format, set + 3);
      // Even operations paint with a 5 by 2 tile, odd ones with a solid colour. The tile is made
      // again from the same seed, so that the reference has its own to read.
      Brush brush = set % 2 == 0 ? Brush(Noise({5, 2}, format, set + 3)) : Brush(0x123457);

      const Bitmap expected = Noise({37, 5}, format, set);
      for (LONG y = area.top; y < area.bottom; ++y) {
        // Only columns on the target are worked out, but u still counts from the unclipped left
        // edge: with that edge at -2, column 0 shows source column from.x + 2.
        for (LONG x = std::max(area.left, 0); x < std::min(area.right, 37); ++x) {
          const LONG u = x - area.left, v = y - area.top;
          // Adding 5 keeps the remainder from going negative when the brush origin lies to the
          // right of the pixel: x 0 with origin 2 gives tile column 3. Rows need no such help,
          // because y and the origin both start at 1.
          const uint32_t pattern =
              set % 2 == 0 ? PixelAt(tile, (x - origin.x + 5) % 5, (y - origin.y) % 2) : 0x123457;
          SetPixelAt(expected, x, y,
                     TruthTable(PixelAt(mask, mask_from.x + u, v) ? set : clear, pattern,
                                PixelAt(source, from.x + u, from.y + v), PixelAt(expected, x, y)));
        }
      }
      // The low byte of a ROP4 applies where the mask is set, the high byte where it is clear.
      // Source and target share a format, so no translation is passed.
      ASSERT_TRUE(EngBitBlt(&target, &source, &mask, nullptr, nullptr, &area, &from, &mask_from,
                            &brush, &origin, clear << 8 | set));
      ASSERT_EQ(Memory(target), Memory(expected)) << "format " << format << ", operation " << set;
    }
  }
}

// Strokes and fills paint through masks that are mostly clear and keep the target there, so
// whole clear bytes, rows and ends of rows are passed over.
TEST_F(Blit, AMostlyClearMaskThatKeepsTheTargetPaintsOnlyItsSetPixels) {
  // The second case starts at -4,-1, so its first visible pixel must read the mask 4 columns and 1
  // row further in than mask_from says.
  const struct {
    ULONG format;
    uint8_t set;
    bool patterned;
    RECTL area;
    bool clipped;
  } cases[] = {
      {BMF_1BPP, rop::kPatternCopy, false, {3, 0, 70, 9}, false},
      {BMF_1BPP, rop::kPatternCopy, true, {-4, -1, 61, 8}, true},
      {BMF_1BPP, rop::kSourceCopy, false, {9, 1, 66, 9}, true},
      {BMF_4BPP, 0x5A, true, {1, 0, 67, 9}, false},
      {BMF_8BPP, rop::kBlackness, false, {5, 2, 40, 7}, true},
      {BMF_24BPP, 0x66, false, {0, 0, 71, 9}, false},
  };
  for (const auto& [format, set, patterned, area_given, clipped] : cases) {
    RECTL area = area_given;
    POINTL from{3, 1}, mask_from{5, 0}, origin{2, 1};
    Bitmap target = Noise({71, 9}, format, set);
    Bitmap source = Noise({80, 10}, format, set + 1);
    // Set bits here and there, so that most bytes and some rows are clear.
    Bitmap mask({80, 9}, BMF_1BPP);
    std::mt19937 random(set + 2);
    for (LONG y = 0; y < 9; ++y) {
      // Rows 3 and 7 get no bits at all. In the others about one pixel in 23 is set, and the
      // second condition sets one for certain, three columns further left with each row down: 76
      // in row 0, 52 in row 8. The random draw comes first, so the sequence advances at each pixel
      // visited, whichever condition holds.
      for (LONG x = 0; y % 4 != 3 && x < 80; ++x) {
        if (random() % 23 == 0 || x == 76 - 3 * y) SetPixelAt(mask, x, y, 1);
      }
    }
    const Bitmap tile = Noise({5, 3}, format, set + 3);
    Brush brush = patterned ? Brush(Noise({5, 3}, format, set + 3)) : Brush(0x123457);
    // Columns 30 to 32 lie in neither rectangle, while rows 2 and 3 cross both, so a row can have
    // two visible pieces with a gap between them.
    Clip clip({{0, 0, 30, 4}, {33, 2, 71, 9}});

    const Bitmap expected = Noise({71, 9}, format, set);
    for (LONG y = std::max(area.top, 0); y < std::min(area.bottom, 9); ++y) {
      for (LONG x = std::max(area.left, 0); x < std::min(area.right, 71); ++x) {
        const bool visible = !clipped || (x < 30 && y < 4) || (x >= 33 && y >= 2);
        const LONG u = x - area.left, v = y - area.top;
        // Skipped pixels keep their noise, which is what kKeep asks for where the mask is clear.
        if (!visible || PixelAt(mask, mask_from.x + u, mask_from.y + v) == 0) continue;
        const uint32_t pattern =
            patterned ? PixelAt(tile, (x - origin.x + 5) % 5, (y - origin.y + 3) % 3) : 0x123457;
        SetPixelAt(expected, x, y,
                   TruthTable(set, pattern, PixelAt(source, from.x + u, from.y + v),
                              PixelAt(expected, x, y)));
      }
    }
    ASSERT_TRUE(EngBitBlt(&target, &source, &mask, clipped ? &clip : nullptr, nullptr, &area, &from,
                          &mask_from, &brush, &origin, rop::Masked(set, rop::kKeep)));
    // The plus turns the uint8_t into an int, since it would otherwise print as a character.
    EXPECT_EQ(Memory(target), Memory(expected)) << "format " << format << ", operation " << +set;
  }
}

// 0xF0 depends on the pattern alone and 0xCC on the source alone, and the calls pass neither.
// Operation 0 needs neither, so it succeeds and blackens pixels 1 and 2; the outer two stay white
// through all three calls.
TEST_F(Blit, AnOperationFailsWithoutTheBrushOrSourceThatItUses) {
  Bitmap page = WhiteBitmap(4, 1);
  RECTL area{1, 0, 3, 1};
  const auto blit = [&](ROP4 rop4) {
    return EngBitBlt(&page, nullptr, nullptr, nullptr, nullptr, &area, nullptr, nullptr, nullptr,
                     nullptr, rop4);
  };
  EXPECT_FALSE(blit(0xF0F0));
  EXPECT_FALSE(blit(0xCCCC));
  EXPECT_TRUE(blit(0x0000));
  EXPECT_THAT(PictureOf(page), ElementsAre(".##."));
}

TEST_F(Blit, SourcesAreTranslatedToTheTargetsPalette) {
  const auto copied = [](Bitmap source, Palette palette) {
    // No expected row below equals this starting picture, so a copy that did nothing would show.
    Bitmap page = BitmapOf({"#.#"});
    Xlate xlate(source.iBitmapFormat, std::move(palette), Palette::BlackAndWhite());
    RECTL area{0, 0, 3, 1};
    EXPECT_TRUE(EngCopyBits(&page, &source, nullptr, &xlate, &area, nullptr));
    return PictureOf(page)[0];
  };
  const auto row = [](ULONG format, std::vector<uint32_t> pixels) {
    Bitmap bitmap({3, 1}, format);
    for (LONG x = 0; x < 3; ++x) SetPixelAt(bitmap, x, 0, pixels[x]);
    return bitmap;
  };
  // With the palette turned round, index 0 means white, so ##. arrives as ..#.
  EXPECT_EQ(copied(BitmapOf({"##."}), Palette({kWhite, kBlack})), "..#");
  // The split between black and white lies between grey 127 and 128.
  EXPECT_EQ(copied(row(BMF_8BPP, {200, 127, 128}), Palette::Greys()), ".#.");
  // The palette is empty, as these pixels hold their colours themselves. In fields of five bits,
  // 0x7C00 is one full channel and turns black, while 0x03FF is two and turns white.
  EXPECT_EQ(copied(row(BMF_16BPP, {0x7FFF, 0x7C00, 0x03FF}), {}), ".#.");
  EXPECT_EQ(copied(row(BMF_32BPP, {0xFFFF00, 0xF0F0F0, 0x0000FF}), {}), "..#");
}

TEST_F(Blit, ASurfaceCanBeCopiedOntoItself) {
  Bitmap page = BitmapOf({"#..", ".#.", "..."});
  RECTL area{0, 1, 3, 3};
  // The missing source point means 0,0, so rows 0 and 1 move down by one. Row 2 must receive row 1
  // as it was before the call; a plain copy from the top down would carry row 0 into both.
  EXPECT_TRUE(EngCopyBits(&page, &page, nullptr, nullptr, &area, nullptr));
  EXPECT_THAT(PictureOf(page), ElementsAre("#..", "#..", ".#."));
}

TEST_F(Blit, AComplexClipIsAlsoLimitedByItsRewrittenBounds) {
  Bitmap page = WhiteBitmap(6, 2);
  Clip clip({{0, 0, 2, 2}, {4, 0, 6, 1}});
  // Narrowing the bounds cuts the rectangles for painting and for enumeration alike: 0,0,2,2
  // becomes 1,0,2,2.
  clip.rclBounds.left = 1;
  RECTL area{-5, -5, 50, 50};
  EngBitBlt(&page, nullptr, nullptr, &clip, nullptr, &area, nullptr, nullptr, nullptr, nullptr, 0);
  EXPECT_THAT(PictureOf(page), ElementsAre(".#..##", ".#...."));

  CLIPOBJ_cEnumStart(&clip, TRUE, CT_RECTANGLES, CD_ANY, 0);
  // ENUMRECTS has room for one rectangle, so the two arrive in two calls. The first answers true
  // because more follow; the last answers false although it still delivers one.
  ENUMRECTS rects{};
  EXPECT_TRUE(CLIPOBJ_bEnum(&clip, sizeof rects, &rects.c));
  EXPECT_EQ(Describe(rects.arcl[0]), "1,0,2,2");
  EXPECT_FALSE(CLIPOBJ_bEnum(&clip, sizeof rects, &rects.c));
  EXPECT_EQ(rects.c, 1u);
  EXPECT_EQ(Describe(rects.arcl[0]), "4,0,6,1");
}

TEST_F(Blit, SurfacesKeepTheirStrideAndCannotBeDeletedWhileLocked) {
  // Nine pixels of 4 bits need 5 bytes, and the wider stride of 12 is kept as asked. Without
  // BMF_TOPDOWN the rows lie bottom up: the stride turns negative, and the top row starts at byte
  // 2 * 12 = 24 of 36.
  const auto handle = reinterpret_cast<HSURF>(EngCreateBitmap({9, 3}, 12, BMF_4BPP, 0, nullptr));
  SURFOBJ* surface = EngLockSurface(handle);
  EXPECT_EQ(surface->lDelta, -12);
  EXPECT_EQ(surface->cjBits, 36u);
  EXPECT_EQ(surface->pvScan0, static_cast<uint8_t*>(surface->pvBits) + 24);
  EXPECT_EQ(OpenHandleCount(), 2);
  EXPECT_FALSE(EngDeleteSurface(handle));
  EngUnlockSurface(surface);
  EXPECT_TRUE(EngDeleteSurface(handle));

  // A stride of 4 bytes is too short for the 5 that a row needs.
  EXPECT_EQ(EngCreateBitmap({9, 3}, 4, BMF_4BPP, 0, nullptr), nullptr);
  // The byte count goes far beyond 32 bits, and must give null rather than a small buffer from a
  // wrapped product.
  EXPECT_EQ(EngCreateBitmap({1 << 30, 1 << 30}, 0, BMF_24BPP, 0, nullptr), nullptr);
  // The same arguments worked at the start of the test, so the null comes from the arranged
  // failure.
  FailOnce("EngCreateBitmap");
  EXPECT_EQ(EngCreateBitmap({9, 3}, 12, BMF_4BPP, 0, nullptr), nullptr);
}

TEST_F(Blit, StretchingRepeatsMergesAndMirrors) {
  // The second target runs from 4,2 back to 0,0, which mirrors both axes, so the black corner
  // lands at the bottom right. Three cases halve .##.##.. pair by pair: with BLACKONWHITE one
  // black pixel makes the pair black, with WHITEONBLACK both must be black, and COLORONCOLOR keeps
  // the first pixel of each pair.
  const struct {
    Picture source;
    RECTL target;
    ULONG mode;
    Picture expected;
  } cases[] = {
      {{"#."}, {0, 0, 4, 2}, COLORONCOLOR, {"##..", "##.."}},
      {{"#.", ".."}, {4, 2, 0, 0}, COLORONCOLOR, {"....", "..##"}},
      {{"#.#"}, {-3, 1, 6, 2}, COLORONCOLOR, {"....", "...#"}},
      {{".##.##.."}, {0, 0, 4, 1}, BLACKONWHITE, {"###.", "...."}},
      {{".##.##.."}, {0, 0, 4, 1}, WHITEONBLACK, {"..#.", "...."}},
      {{".##.##.."}, {0, 0, 4, 1}, COLORONCOLOR, {".##.", "...."}},
      {{"#.", ".#"}, {1, 0, 3, 2}, BLACKONWHITE, {".#..", "..#."}},
  };
  // Taken by copy, because the call wants a target rectangle that is not const.
  for (auto [picture, target, mode, expected] : cases) {
    Bitmap page = WhiteBitmap(4, 2);
    Bitmap source = BitmapOf(picture, /*flags=*/0);
    RECTL whole = Bounds(source);
    EXPECT_TRUE(EngStretchBlt(&page, &source, nullptr, nullptr, nullptr, nullptr, nullptr, &target,
                              &whole, nullptr, mode));
    EXPECT_EQ(PictureOf(page), expected) << picture[0] << " in mode " << mode;
  }
}

TEST_F(Blit, AStretchTakesItsMaskAlongAndRefusesAnEmptyRectangle) {
  // White pixels of the mask are its set bits. Read from column 1 it gives set, clear, set, and
  // each covers two target pixels, so the middle pair stays white.
  Bitmap page = WhiteBitmap(6, 1), source = BitmapOf({"###"}), mask = BitmapOf({"#.#."});
  RECTL target = Bounds(page), whole = Bounds(source), empty{2, 0, 2, 1};
  POINTL mask_from{1, 0};
  const auto stretch = [&](RECTL* to) {
    return EngStretchBlt(&page, &source, &mask, nullptr, nullptr, nullptr, nullptr, to, &whole,
                         &mask_from, COLORONCOLOR);
  };
  EXPECT_FALSE(stretch(&empty));
  EXPECT_TRUE(stretch(&target));
  EXPECT_THAT(PictureOf(page), ElementsAre("##..##"));
}

// Target pixel `at` of a stretch from `target` to `source` shows the source from the first
// coordinate up to the second.
std::pair<int64_t, int64_t> Shown(int64_t target_begin, int64_t target_end, int64_t source_begin,
                                  int64_t source_end, int64_t at) {
  const int64_t low = std::min(target_begin, target_end), high = std::max(target_begin, target_end);
  // A mirrored target counts from its far end: from 41 down to 5, pixel 40 is step 0 and pixel 5
  // is step 35.
  const int64_t step = target_begin < target_end ? at - low : high - 1 - at;
  const auto edge = [&](int64_t k) {
    return source_begin + k * (source_end - source_begin) / (high - low);
  };
  // Shrinking 40 pixels to 17 gives step 1 the block from 2 to 4. Enlarging can make both edges
  // equal, as 7 to 41 does at step 0 with 0 and 0, so the end is raised to take in at least one
  // pixel.
  return {edge(step), std::max(edge(step + 1), edge(step) + 1)};
}

// Each case against the stretch worked out one target pixel at a time.
TEST_F(Blit, AStretchShowsEachTargetPixelsBlockInEveryModeAndDepth) {
  const Palette mono = Palette::BlackAndWhite(), greys = Palette::Greys();
  const Palette sixteen({0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x808080, 0xFFFF00,
                         0x00FFFF, 0xFF00FF, 0x404040, 0xC0C0C0, 0x000080, 0x008000, 0x800000,
                         0x202020, 0xE0E0E0});
  const struct {
    ULONG target_format;
    Palette target_palette;
    ULONG source_format;
    Palette source_palette;
    SIZEL source_size;
    RECTL target;
    ULONG mode;
    bool clipped;
  } cases[] = {
      {BMF_1BPP, mono, BMF_8BPP, greys, {7, 5}, {2, 1, 43, 12}, HALFTONE, false},
      {BMF_1BPP, mono, BMF_8BPP, greys, {40, 19}, {3, 2, 20, 11}, HALFTONE, true},
      {BMF_1BPP, mono, BMF_8BPP, greys, {3, 1}, {0, 13, 41, 0}, HALFTONE, true},
      {BMF_1BPP, mono, BMF_8BPP, greys, {40, 19}, {41, 1, 5, 12}, BLACKONWHITE, false},
      {BMF_1BPP, mono, BMF_1BPP, mono, {9, 4}, {-3, 0, 38, 13}, COLORONCOLOR, true},
      {BMF_4BPP, sixteen, BMF_24BPP, {}, {6, 5}, {1, 0, 40, 13}, HALFTONE, true},
      {BMF_4BPP, sixteen, BMF_24BPP, {}, {4, 1}, {0, 0, 41, 13}, HALFTONE, false},
      {BMF_4BPP, sixteen, BMF_24BPP, {}, {50, 30}, {0, 1, 37, 11}, COLORONCOLOR, false},
      {BMF_8BPP, greys, BMF_4BPP, sixteen, {11, 4}, {4, 12, 39, 1}, HALFTONE, false},
      {BMF_8BPP, greys, BMF_4BPP, sixteen, {60, 25}, {2, 2, 30, 13}, WHITEONBLACK, true},
      {BMF_24BPP,
       {},
       BMF_1BPP,
       Palette({0x0000FF, kWhite}),
       {5, 3},
       {0, 0, 41, 13},
       COLORONCOLOR,
       false},
      {BMF_24BPP, {}, BMF_8BPP, greys, {45, 17}, {6, 1, 29, 12}, HALFTONE, true},
  };
  for (const auto& c : cases) {
    const SIZEL size{41, 13};
    Bitmap page = Noise(size, c.target_format, c.mode);
    const Bitmap source = Noise(c.source_size, c.source_format, c.mode + 1, /*flags=*/0);
    Xlate xlate(c.source_format, c.source_palette, c.target_palette);
    Clip clip({{0, 0, 17, 6}, {20, 3, 41, 13}});
    RECTL target = c.target, whole = Bounds(source);
    POINTL halftone_origin{3, 5};

    const Bitmap expected = Noise(size, c.target_format, c.mode);
    const RECTL drawn = Ordered(target);
    for (LONG y = std::max(drawn.top, 0); y < std::min(drawn.bottom, size.cy); ++y) {
      for (LONG x = std::max(drawn.left, 0); x < std::min(drawn.right, size.cx); ++x) {
        if (c.clipped && !((x < 17 && y < 6) || (x >= 20 && y >= 3))) continue;
        auto [left, right] = Shown(target.left, target.right, 0, c.source_size.cx, x);
        auto [top, bottom] = Shown(target.top, target.bottom, 0, c.source_size.cy, y);
        // The block shrinks to its first pixel, for which AND and OR are equal, so the last branch
        // below serves this mode too.
        if (c.mode == COLORONCOLOR) right = left + 1, bottom = top + 1;
        // AND and OR combine pixel values after translation to the target's palette, whereas the
        // sums for halftoning take the source's colours before it.
        uint32_t all = ~0u, any = 0;
        uint64_t red = 0, green = 0, blue = 0;
        for (LONG v = top; v < bottom; ++v) {
          for (LONG u = left; u < right; ++u) {
            const uint32_t pixel = PixelAt(source, u, v);
            all &= Xlate::Translate(&xlate, pixel);
            any |= Xlate::Translate(&xlate, pixel);
            const COLORREF color = xlate.ColorOf(pixel);
            red += color & 0xFF, green += color >> 8 & 0xFF, blue += color >> 16 & 0xFF;
          }
        }
        const uint64_t count = (right - left) * (bottom - top);
        const auto mean =
            static_cast<COLORREF>(red / count | green / count << 8 | blue / count << 16);
        // The dither is anchored at halftone_origin, so page pixel 3,5 is its position 0,0, and
        // pixels left of or above that have negative positions.
        SetPixelAt(expected, x, y,
                   c.mode == HALFTONE       ? c.target_palette.Halftone(mean, x - 3, y - 5)
                   : c.mode == BLACKONWHITE ? all
                                            : any);
      }
    }
    ASSERT_TRUE(EngStretchBlt(&page, const_cast<Bitmap*>(&source), nullptr,
                              c.clipped ? &clip : nullptr, &xlate, nullptr, &halftone_origin,
                              &target, &whole, nullptr, c.mode));
    EXPECT_EQ(Memory(page), Memory(expected))
        << "from " << c.source_format << " to " << c.target_format << " in mode " << c.mode;
  }
}

TEST_F(Blit, HalftoningKeepsBlackAndWhiteExactAndGreysInProportion) {
  // Of 256 pixels, 256 - grey turn black, so 64 gives 192. By that rule 255 would leave one, yet
  // white must leave none. The page starts as noise, so unpainted pixels would upset the counts.
  for (const auto& [grey, black] : {std::pair(0, 256u), {64, 192u}, {128, 128u}, {255, 0u}}) {
    Bitmap page = Noise({16, 16}, BMF_1BPP, 1), source({1, 1}, BMF_24BPP);
    SetPixelAt(source, 0, 0, grey * 0x010101);
    Xlate xlate(BMF_24BPP, {}, Palette::BlackAndWhite());
    RECTL target = Bounds(page), whole = Bounds(source);
    EngStretchBlt(&page, &source, nullptr, nullptr, &xlate, nullptr, nullptr, &target, &whole,
                  nullptr, HALFTONE);
    EXPECT_EQ(CountBlack(page), black) << grey;
  }
}

}  // namespace
}  // namespace kestrun
