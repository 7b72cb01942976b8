#include "driver/core/base/fields/TextOutRecord.h"

#include "fonts/installed/DownloadedFont.h"
#include "fonts/installed/OptionalFontList.h"
#include "fonts/metrics/FontMetrics.h"
#include "tests/settings/printer/support/PrinterTest.h"

namespace kestrun {
namespace {

TEST(TextOutRecord, MetricsScaleToAnEmSizeAndWidthsAlsoByTheirFactor) {
  IFIMETRICS metrics = {};
  metrics.fwdUnitsPerEm = 2048;
  metrics.fwdWinAscender = 1800;
  metrics.fwdWinDescender = 400;
  metrics.fwdTypoAscender = 1500;
  metrics.fwdAveCharWidth = 1000;
  metrics.fwdMaxCharInc = 4000;
  TextOutRecord text;
  text.SetIfiMetrics(metrics, 288);
  EXPECT_EQ(text.em_size, 512 * 256);

  text.x_scale_factor = TextOutRecord::kUnitScale / 2;
  text.ScaleMetrics(16 * 256);  // a thirty-second
  EXPECT_EQ((std::vector{text.cell_height, text.ascender, text.descender, text.internal_leading,
                         text.average_width, text.maximum_width}),
            (std::vector{69, 56, 13, 9, 16, 63}));
}

TEST(TextOutRecord, ItsLinesRunAlongItInEveryDirection) {
  TextOutRecord text;
  text.origin = {500, 300};
  text.visible_width = 100;
  text.cell_height = 40;
  text.ascender = 30;
  text.descender = 10;
  text.white = true;
  for (const OPoint start :
       {OPoint(500, 335), OPoint(535, 200), OPoint(400, 265), OPoint(465, 300)}) {
    const LineRecord expected = {.x = static_cast<int16_t>(start.x),
                                 .y = static_cast<int16_t>(start.y),
                                 .length = 100,
                                 .thickness = 2,
                                 .vertical = static_cast<uint16_t>(text.direction % 2),
                                 .color = kColorWhite};
    EXPECT_EQ(text.MakeUnderlineRecord(), expected) << text.direction;
    ++text.direction;
  }
  text.direction = 0;
  text.cell_height = 9;
  EXPECT_EQ(text.MakeStrikeoutRecord().y, 318);
  EXPECT_EQ(text.MakeStrikeoutRecord().thickness, 1);
}

TEST(TextOutRecord, RecognisesItsOwnUnderlineAndStrikeOut) {
  const struct {
    ORect background;
    ORect underline;  // as far out as it may lie
    ORect strikeout;
  } kByQuadrant[] = {
      {{100, 100, 300, 160}, {98, 138, 301, 171}, {100, 118, 300, 141}},
      {{100, 100, 160, 300}, {138, 98, 171, 301}, {118, 100, 141, 300}},
      {{100, 100, 300, 160}, {98, 88, 301, 121}, {100, 118, 300, 141}},
      {{100, 100, 160, 300}, {88, 98, 121, 301}, {118, 100, 141, 300}},
  };
  TextOutRecord text;
  for (const auto& test : kByQuadrant) {
    text.background = test.background;
    text.rotation = static_cast<uint16_t>(900 * text.quadrant);
    EXPECT_TRUE(text.IsUnderlineRect(test.underline));
    EXPECT_TRUE(text.IsStrikeoutRect(test.strikeout));
    EXPECT_FALSE(text.IsUnderlineRect(test.strikeout));
    EXPECT_FALSE(text.IsStrikeoutRect(test.underline));
    for (const OPoint step : {OPoint(1, 0), OPoint(-1, 0), OPoint(0, 1), OPoint(0, -1)}) {
      ORect moved = test.underline;
      moved.Offset(step);
      EXPECT_FALSE(text.IsUnderlineRect(moved));
    }
    text.rotation += 10;
    EXPECT_FALSE(text.IsUnderlineRect(test.underline));
    ++text.quadrant;
  }
}

using TextOutRecordFont = PrinterTest;

TEST_F(TextOutRecordFont, ADownloadedFontIsMagnifiedOnlyWhenItsSizeIsFixed) {
  DownloadedFontInfo info = {};
  info.cell_height = 20;
  info.average_width = 8;
  info.cell_width = 12;
  info.location = 'G';
  StringCopyPadded(info.font_id, "120,121");
  Registry().SetBinary("Settings:Font FontInfo", BytesOf(info));
  Registry().SetDword("Settings:Font Weight", 500);

  for (const DownloadedFontType type :
       {DownloadedFontType::FixedSize, DownloadedFontType::Scalable}) {
    Registry().SetDword("Settings:Font Type", static_cast<uint16_t>(type));
    DownloadedFont font;
    font.Load(Registry(), "Settings:Font ");
    TextOutRecord text;
    text.cell_height = 60;
    text.average_width = 12;
    text.SetDownloadedFont(font);
    const bool scalable = type == DownloadedFontType::Scalable;
    EXPECT_EQ(text.scalable, scalable);
    EXPECT_EQ(text.horizontal_scale, scalable ? 1.0F : 1.5F);
    EXPECT_EQ(text.vertical_scale, scalable ? 1.0F : 3.0F);
    EXPECT_TRUE(text.named_font && text.variable_pitch && text.bold);
    EXPECT_EQ(text.font_id, "120,121");
    EXPECT_EQ(text.font_location, uint32_t{'G'});
  }
}

TEST_F(TextOutRecordFont, AnOptionalFontThatHasVanishedHasNoNames) {
  TextOutRecord text;
  text.SetPrinterFont(FontMetrics(), OptionalFontList());
  EXPECT_TRUE(text.named_font);
  EXPECT_TRUE(text.font_id.IsEmpty() && text.font_file_name.IsEmpty() &&
              text.font_reference.IsEmpty());
}

}  // namespace
}  // namespace kestrun
