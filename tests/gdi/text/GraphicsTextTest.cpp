/*
 * Covers text that does not become a printer font's record: screen fonts drawn on the page bitmap,
 * black text on a card's own panel, and opaque rectangles, which are sent as a box or painted.
 * Most tests print through the device context. CallDriver() goes straight to DrvTextOut, so that a
 * clip object or a null clip reaches the driver as the test made it. CountInk() shows what was
 * drawn and Printed() what was sent.
 */
#include "gdi/objects/SurfObjRef.h"
#include "standin/kernel/Failures.h"
#include "tests/gdi/support/CardPrinter.h"
#include "tests/gdi/text/TextOutTest.h"

namespace kestrun {
namespace {

constexpr size_t kColorOptions = 1056;     // in the private DEVMODE
constexpr RECTL kBar{203, 203, 406, 406};  // an inch square, an inch from the corner

class GraphicsText : public TextOutTest {
 protected:
  // Black text in the selected font, with nothing between the test and the driver.
  BOOL CallDriver(std::u16string_view text, CLIPOBJ* clip) {
    standin::Font& font = *Dc().SelectedFont();
    standin::GlyphString string;
    EXPECT_TRUE(string.Layout(font, kStart, text));
    BRUSHOBJ black{0, nullptr, 0};
    BRUSHOBJ white{1, nullptr, 0};
    POINTL origin{};
    // The mix 0x0D0D is R2_COPYPEN for both foreground and background.
    return DrvTextOut(Surface(), &string, &font, clip, nullptr, nullptr, &black, &white, &origin,
                      0x0D0D);
  }
};

TEST_F(GraphicsText, AScreenFontIsDrawnOnThePageBitmapWithinItsClip) {
  UseFont(u"Arial", 40);
  Print(u"HH", kStart, {.clip = RECTL{0, 0, 120, 300}});
  EXPECT_GT(CountInk(), 100);
  // Equal counts mean that no ink lies outside the strip that ends at the clip's right edge, 120.
  EXPECT_EQ(CountInk(), CountInk({100, 165, 120, 200}));
  standin::FailOnce("EngTextOut");
  EXPECT_FALSE(Dc().TextOut(kStart, u"H"));
}

TEST_F(GraphicsText, TheClipIsLimitedToThePageAndMayBeAbsent) {
  UseFont(u"Arial", 40);
  standin::Clip beside;
  // The page is 812 dots wide, so this clip begins just past its last column. That is no error,
  // but nothing is drawn.
  beside.rclBounds = {812, 0, 900, 300};
  EXPECT_TRUE(CallDriver(u"H", &beside));
  EXPECT_EQ(CountInk(), 0);
  EXPECT_TRUE(CallDriver(u"H", nullptr));
  EXPECT_GT(CountInk(), 0);

  standin::Clip across;
  across.rclBounds = {-5, 0, 900, 300};
  EXPECT_TRUE(CallDriver(u"H", &across));
  // The driver narrows the caller's own clip object: -5 becomes 0 and 900 becomes 812.
  EXPECT_EQ(ORect(across.rclBounds), ORect(0, 0, 812, 300));
  EXPECT_EQ(across.iDComplexity, DC_RECT);

  UseFont(kBitmapFont, 20);
  EXPECT_TRUE(CallDriver(u"A", nullptr));
  EXPECT_THAT(Printed(), ::testing::Contains(AtStart("A")));
}

TEST_F(GraphicsText, AColorJobWithImageFieldsLeavesThePageBitmapAlone) {
  UseSample("Sample DPL 203", "[Model]\nTechnology=DyeSublimation");
  JobDevmode().SetPrivate<uint16_t>(kColorOptions, 0x08);
  UseFont(u"Arial", 40);
  const ORect cell(100, 160, 140, 210);
  Print(u"H");
  EXPECT_EQ(CountInk(cell), 0);
  // Without a bitmap for the image field, the text falls back to the page bitmap.
  standin::FailOnce("EngCreateBitmap");
  Print(u"H");
  EXPECT_GT(CountInk(cell), 0);
}

TEST_F(GraphicsText, OnACardBlackTextGoesToTheBlackPanel) {
  // CardPrinter() ends with a line break, so the addition is a line of its own.
  UseSample("Sample DPL 203", CardPrinter("YMCKO") + "Duplex=false");
  JobDevmode().SetPrivate<uint16_t>(kColorOptions, 0x20);
  UseFont(u"Arial", 40);
  Print(u"H");
  const SurfObjRef black(Pdev().GetLayerSurface(SurfaceKind::Black));
  const ORect cell(100, 160, 140, 210);
  EXPECT_EQ(CountInk(cell), 0);
  EXPECT_GT(CountInk(cell, black.Get()), 0);
}

TEST_F(GraphicsText, MissingObjectsFailTheCall) {
  UseFont(u"Arial", 40);
  EXPECT_FALSE(DrvTextOut(Surface(), nullptr, Dc().SelectedFont().get(), nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, 0));
  // 87 is ERROR_INVALID_PARAMETER, and the 13 below is ERROR_INVALID_DATA.
  EXPECT_EQ(GetLastError(), 87U);
  standin::FailOnce("FONTOBJ_pifi");
  EXPECT_FALSE(CallDriver(u"H", nullptr));
  EXPECT_EQ(GetLastError(), 13U);
}

TEST_F(GraphicsText, AnOpaqueRectangleThatHidesItsTextIsASolidBox) {
  UseFont(kBitmapFont, 20);
  Print(u"", kStart, {.opaque = kBar});  // white
  Dc().SetBackgroundColor(0);
  Print(u"A", {210, 300}, {.opaque = kBar});
  EXPECT_EQ(CountInk(), 0);
  // White on the blank page sent nothing, and the black text vanishes in its black rectangle. One
  // box is left, an inch or 100 hundredths wide and high.
  EXPECT_THAT(Printed(), ::testing::ElementsAre(::testing::EndsWith("0100L100100")));
}

TEST_F(GraphicsText, AnOpaqueRectangleThatCannotBeAFieldIsPainted) {
  UseFont(kBitmapFont, 20);
  Dc().SetBackgroundColor(0);
  Dc().SetClip({{0, 0, 213, 213}, {300, 300, 320, 320}});
  Print(u"", kStart, {.opaque = kBar});
  // The clip leaves two pieces of the bar, 203 to 213 and 300 to 320 both ways, which one box
  // cannot express.
  EXPECT_EQ(CountInk(), 10 * 10 + 20 * 20);
  Dc().SetBackgroundColor(0xFFFFFF);
  Dc().RemoveClip();
  // White now has ink to erase. It covers the small square and the columns 300 to 309 of the
  // other, so 10 columns of 20 dots remain.
  Print(u"", kStart, {.opaque = RECTL{0, 0, 310, 400}});
  EXPECT_EQ(CountInk(), 10 * 20);
}

}  // namespace
}  // namespace kestrun
