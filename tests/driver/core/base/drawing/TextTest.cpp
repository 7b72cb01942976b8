/*
 * Checks where texts are placed and clipped, what is attached to them, and how the device answers
 * questions about fonts. The placement tests fill a TextOutRecord, pass it through SetTextOrigin
 * and read the changed start back. The FontQueries tests store downloaded, substituted and other
 * fonts first and only then ask the device, which has to find them by face name.
 */
#include "driver/core/base/drawing/FontQueries.h"
#include "fonts/FaceName.h"
#include "tests/driver/core/base/support/DrawingTest.h"
#include "tests/fonts/support/InstalledFonts.h"

namespace kestrun {
namespace {

using DrawnText = DrawingTest;

TEST_F(DrawnText, IsPlacedByItsAnchorAlongItsOwnDirections) {
  const struct {
    const char* model;
    uint32_t orientation;
    uint16_t angle;
    OPoint start;
    uint16_t rotation;
  } cases[] = {
      {"Text.Anchor=Top/Left", 0, 0, {101, 52}, 0},
      {"Text.Anchor=Baseline/Left", 0, 0, {101, 68}, 0},
      {"Text.Anchor=Baseline/Left", 0, 450, {114, 62}, 450},
      {"Text.Anchor=Baseline/Left", 1, 900, {49, 490}, 1800},
      {"Text.Anchor=Baseline/Right", 3, 1800, {779, 39}, 900},
      {"Text.Anchor=Bottom/Right", 0, 900, {122, -11}, 900},
      {"[Model]\nStock.Tracking=Center", 0, 0, {111, 52}, 0},
  };
  // The offsets 1 and 2 and the anchor are applied along the text's own directions. At 45 degrees
  // the baseline lies 2 + 16 = 18 down, which is 13 each way, and the 1 along the text stays 1
  // when rounded: 100 + 13 + 1 = 114 and 50 + 13 - 1 = 62. Turning the page comes after that.
  for (const auto& [model, orientation, angle, start, rotation] : cases) {
    TextOutRecord text;
    text.start = {100, 50};
    text.rotation = angle;
    text.cell_height = 20;
    text.ascender = 16;
    text.visible_width = 60;
    Open(model, orientation).SetTextOrigin(text, 1, 2);
    EXPECT_EQ(std::tuple(text.start.x, text.start.y, text.rotation),
              std::tuple(start.x, start.y, rotation))
        << model;
    // The origin keeps the point as it was given, before offsets, anchor and page turn.
    EXPECT_EQ(text.origin, OPoint(100, 50));
    // Angles are in tenths of a degree, and the division rounds down, so 450 still counts as
    // direction 0.
    EXPECT_EQ(text.direction, angle / 900U);
  }
}

TEST_F(DrawnText, IsShiftedByTheMarginThatEachSideOfACardTurnsToTheOrigin) {
  devmode_->dmDuplex = DMDUP_HORIZONTAL;
  // The print head is 20 dots wider than the card, whose first 20 cannot be printed.
  prtdev& device = Open(
      "Text.Anchor=Top/Left\n[Model]\nStock.Type=Card\nDuplex=true\nStock.Tracking=Right\n"
      "Stock.UnprintableMargin=true\nStock.UnprintableMargin.Left=0.1 in");
  const auto place = [&device] {
    TextOutRecord text;
    text.start = {100, 50};
    device.SetTextOrigin(text, 0, 0);
    return text.start.x;
  };
  // The 40 are 20 dots for the wider print head and 20 for the margin of 0.1 in.
  EXPECT_EQ(place(), 100 + 40);
  FinishPage();
  // On the second side the card is turned, so the text's 100 is subtracted instead of added.
  EXPECT_EQ(place(), 791 - 100 + 20);
}

TEST_F(DrawnText, IsClippedWithRoomForItsCells) {
  const prtdev& device = Open();
  const ORect clip = {100, 50, 300, 90};
  const ORect everything = {-5, -5, 2000, 2000};
  EXPECT_EQ(device.GetTextClipBounds(nullptr, 4, 10, 0), (InclusiveRect{0, 0, 811, 608}));
  EXPECT_EQ(device.GetTextClipBounds(&everything, 4, 10, 0), (InclusiveRect{0, 0, 812, 608}));
  // An upright cell gets 6 dots of room above the clip and 15 below it: 50 - 6 = 44 and 90 + 15 =
  // 105. The room turns with the text, so at 180 degrees the two amounts change places.
  EXPECT_EQ(device.GetTextClipBounds(&clip, 4, 10, 0), (InclusiveRect{99, 44, 301, 105}));
  EXPECT_EQ(device.GetTextClipBounds(&clip, 4, 10, 90), (InclusiveRect{93, 50, 316, 90}));
  EXPECT_EQ(device.GetTextClipBounds(&clip, 4, 10, 180), (InclusiveRect{99, 35, 301, 96}));
  EXPECT_EQ(device.GetTextClipBounds(&clip, 4, 10, 270), (InclusiveRect{84, 50, 307, 90}));
}

TEST_F(DrawnText, TakesOneModifierEach) {
  RecordingDevice& device = Open();
  device.SetJobFlags(JobFlag::CopiesTimesCount);
  Pdev().AddTextOutModifier({12, 0, 1, 0, -5});
  // The increment of 7 belongs to a modifier that does not serialize, so the second text must show
  // 0.
  Pdev().AddTextOutModifier({12, 1, 0, 0, 7});
  // The parameters go to the serialized text alone; the two after it have none.
  Pdev().SetSerializationParameters(BytesOf(uint32_t{4}));
  for (int i = 0; i < 3; ++i) device.AddText({});

  const auto state = [&](size_t index) {
    const TextOutRecord& text = device.texts.at(index);
    return std::tuple(text.serialized, text.serial_increment, text.variable,
                      bool(text.serialization));
  };
  EXPECT_EQ(state(0), std::tuple(true, -5, false, true));
  EXPECT_EQ(state(1), std::tuple(false, 0, true, false));
  EXPECT_EQ(state(2), std::tuple(false, 0, false, false));
}

TEST_F(DrawnText, CommandPiecesBecomeOneFieldOfTheirOwnPage) {
  RecordingDevice& device = Open();
  device.SetCommandTextPosition(10, 20, 1);
  // Rotation 1 runs the line along y, so 99 is still on it, but another x or the opposite rotation
  // is not.
  EXPECT_TRUE(device.IsOnCommandTextLine(10, 99, 1));
  EXPECT_FALSE(device.IsOnCommandTextLine(11, 20, 1));
  EXPECT_FALSE(device.IsOnCommandTextLine(10, 20, 3));
  device.AppendCommandText("H");
  device.AppendCommandText("20");
  device.FlushCommandText();
  // The first call has emptied the collected text, so this one must not add a second field.
  device.FlushCommandText();
  EXPECT_TRUE(device.GetProgress().page_prepared);
  FinishPage();
  EXPECT_EQ(TakeOutput(), "(start)(setup)[H20\r\n 1]");
}

TEST(SymbolText, LosesItsPrivateUsePage) {
  // Only F000 to F0FF lose their high byte: F041 becomes 41, the letter A, while F100 lies just
  // outside and stays.
  EXPECT_EQ(MapSymbolPrivateUseToLowByte(TEXT("\xF041\xF0FF\xF100z")), TEXT("A\xFF\xF100z"));
}

class FontQueries : public DeviceTest {
 protected:
  // A negative height asks for a height of the characters, a positive one for a height of the
  // cell, as Windows defines it.
  static LOGFONTW Request(const OString& face, int32_t height = -40, int32_t width = 0) {
    LOGFONTW request = MakeLogFont(face, FW_NORMAL, false);
    request.lfHeight = height;
    request.lfWidth = width;
    return request;
  }

  // The sizes are chosen to tell the two kinds of height apart: a cell of 25 holds characters of
  // 20.
  static void StoreBitmapFont(const OString& face) {
    StoredDownloadedFont font = {.face_name = face, .type = 2};
    font.info.cell_height = 25;
    font.info.char_height = 20;
    font.info.average_width = font.info.cell_width = 10;
    StoreDownloadedFont(font);
  }
};

TEST_F(FontQueries, KnowDownloadedAndSubstitutedFaces) {
  Model();
  StoreDownloadedFont({.face_name = "Soft"});
  StoreSubstitution("Screen", "Sample Font 2");
  prtdev& device = Device();
  // A star at the end is enough to make a printer font name, though no such font is stored; a star
  // in the middle is not.
  for (const char* face : {"Any*", "Soft", "Screen"})
    EXPECT_TRUE(device.IsPrinterFontName(face)) << face;
  for (const char* face : {"A*y", "Other"}) EXPECT_FALSE(device.IsPrinterFontName(face)) << face;
  EXPECT_TRUE(device.CanServeFontRequest(Request("Soft")));
  EXPECT_TRUE(device.CanServeFontRequest(Request("Screen")));
  EXPECT_FALSE(device.CanServeFontRequest(Request("Other")));
}

TEST_F(FontQueries, PreferAScalableDownloadToOneWithATable) {
  Model();
  // The bitmap font is stored first, so the scalable one of the same name cannot win by its order.
  StoreBitmapFont("Both");
  StoreDownloadedFont({.face_name = "Both"});
  StoreBitmapFont("Fixed");
  prtdev& device = Device();
  device.StartDoc();

  const auto scalable = device.ChooseDownloadedFont(Request("Both", -20), TEXT("a")).value();
  EXPECT_FALSE(scalable.font->HasFixedSize());
  EXPECT_TRUE(device.GetCodePageMapper().GetTrueTypeEncodings().Contains(scalable.encoding));
  EXPECT_NE(scalable.code_page, nullptr);
  const auto fixed = device.ChooseDownloadedFont(Request("Fixed", -20), TEXT("a")).value();
  EXPECT_EQ(fixed.font->GetFaceName(), "Fixed");
  // A font of fixed size comes without a TrueType encoding.
  EXPECT_TRUE(fixed.encoding.IsEmpty());
  EXPECT_FALSE(device.ChooseDownloadedFont(Request("Other"), TEXT("a")));
}

TEST_F(FontQueries, DescribeEachKindOfFont) {
  using Kind = FontAnswer::Kind;
  using Sizing = FontAnswer::Sizing;
  UseSample("Sample DPL 300", "[BarCode]\nCode128.RestrictedMethods=Serialization");
  StoreBitmapFont("Fixed");
  StoreDownloadedFont({.face_name = "Soft"});
  StoreOptionalFont("1", "Swiss");
  StoreStripeFont("Stripe");
  // The fonts must be stored before the font manager is built, so that it can take them in.
  Pdev().GetFontManager().Build(Device());
  const auto ask = [&](const LOGFONTW& request) {
    const FontAnswer answer = Device().QueryFontInfo(request);
    EXPECT_EQ(answer.size, 20);
    return std::tuple(answer.kind, answer.sizing, answer.capabilities, +answer.width,
                      +answer.height);
  };
  EXPECT_EQ(ask(Request("Sample Font 2", 1)), std::tuple(Kind::Printer, Sizing::Fixed, 1U, 1, 1));
  EXPECT_EQ(ask(Request("Sample Scalable")), std::tuple(Kind::Printer, Sizing::Scalable, 1U, 0, 0));
  // A bitmap font answers with multiples of its own size: 40 / 20 = 2 in height and 20 / 10 = 2 in
  // width. The positive 75 below is measured against the cell instead, 75 / 25 = 3.
  EXPECT_EQ(ask(Request("Fixed", -40, 20)), std::tuple(Kind::Downloaded, Sizing::Fixed, 1U, 2, 2));
  EXPECT_EQ(ask(Request("Fixed", 75)), std::tuple(Kind::Downloaded, Sizing::Fixed, 1U, 0, 3));
  EXPECT_EQ(ask(Request("Soft")), std::tuple(Kind::Downloaded, Sizing::ScalableDownload, 1U, 0, 0));
  // Only this bar code, whose serialization the model restricts, has the top bit of the
  // capabilities set.
  EXPECT_EQ(ask(Request("Sample-Code 128")),
            std::tuple(Kind::BarCode, Sizing::None, 0x80000001, 0, 0));
  EXPECT_EQ(ask(Request("Sample-EPC SGTIN-96")), std::tuple(Kind::Rfid, Sizing::None, 1U, 0, 0));
  EXPECT_EQ(ask(Request("Swiss")), std::tuple(Kind::Optional, Sizing::Scalable, 1U, 0, 0));
  EXPECT_EQ(ask(Request("Sample-Stripe")), std::tuple(Kind::MagStripe, Sizing::None, 1U, 0, 0));
  EXPECT_EQ(ask(Request("Other")), std::tuple(Kind::None, Sizing::None, 0U, 0, 0));

  EXPECT_EQ(Device().QueryFontInfo(Request("Sample Scalable", 50)).scale, 0x10000);
}

}  // namespace
}  // namespace kestrun
