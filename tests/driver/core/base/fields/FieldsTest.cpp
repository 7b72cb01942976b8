#include "driver/core/base/fields/prtfield_RFID.h"
#include "driver/core/base/fields/prtfield_barcode.h"
#include "driver/core/base/fields/prtfield_box.h"
#include "driver/core/base/fields/prtfield_command.h"
#include "driver/core/base/fields/prtfield_image.h"
#include "driver/core/base/fields/prtfield_line.h"
#include "driver/core/base/fields/prtfield_text.h"
#include "tests/driver/core/base/support/DeviceTest.h"

namespace kestrun {
namespace {

template <typename Head>
FieldRecordHolder<Head> Hold(const Head& head, std::string text = {}) {
  return {nullptr,
          std::make_shared<FieldRecord<Head>>(FieldRecord<Head>::Make(head, std::move(text)))};
}

// On the default sample: 203 dpi, hundredths of an inch, and anchors at the bottom left.
class Fields : public DeviceTest {
 protected:
  FieldList& List() { return Device().GetCurrentFieldList(); }

  void UseDrawing(const std::string& keys) {
    ClosePdev();
    UseSample("Sample DPL 203", "[Drawing]\n" + keys);
  }
};

TEST_F(Fields, ATextCoversItsCellsAtTheNearestQuarterTurn) {
  TextOutRecord text;
  text.start = {406, 609};
  text.visible_width = 204;
  text.cell_height = 62;
  text.descender = 20;
  const std::pair<uint16_t, InclusiveRect> kCases[] = {{449, {200, 280, 300, 310}},
                                                       {450, {180, 200, 210, 300}},
                                                       {2250, {190, 300, 220, 400}},
                                                       {3150, {200, 280, 300, 310}}};
  for (const auto& [rotation, bounds] : kCases) {
    text.rotation = rotation;
    EXPECT_EQ(prtfield_text(text, List()).GetBounds(), bounds) << rotation;
  }
}

TEST(Magnification, IsTheNearestThatThePrinterAllows) {
  const struct {
    const char* allowed;
    float scale;
    int32_t chosen;
  } kCases[] = {{"1-24", 3.4F, 3},     {"1-24", 3.5F, 4},          {"1-24", 30, 24},
                {"1,2,4", 3, 4},       {"1,2,4", 2.9F, 2},         {"2,4,8", 0.5F, 2},
                {"1-3,8,10-12", 5, 3}, {"1-3,8,10-12", 11.2F, 11}, {"", 2, 0}};
  for (const auto& test : kCases) {
    EXPECT_EQ(prtfield_text::ChooseMagnification(test.allowed, test.scale), test.chosen)
        << test.allowed << " " << test.scale;
  }
}

TEST_F(Fields, ABoxGrowsByThePartOfItsPenThatLiesOutside) {
  const BoxRecord box = {.x = 2, .y = 30, .width = 100, .height = 50, .thickness = 10};
  const std::pair<const char*, InclusiveRect> kCases[] = {
      {"Outer", {2, 30, 101, 79}}, {"Center", {0, 25, 109, 84}}, {"Inner", {0, 20, 119, 89}}};
  for (const auto& [anchor, bounds] : kCases) {
    UseDrawing(std::string("Box.Anchor=Top/Left\nBox.Thickness.Anchor=") + anchor);
    EXPECT_EQ(prtfield_box(box, List()).GetBounds(), bounds) << anchor;
  }
}

TEST_F(Fields, ALineCoversItsThickness) {
  const LineRecord horizontal = {.x = 10, .y = 200, .length = 100, .thickness = 5};
  const LineRecord vertical = {.x = 10, .y = 200, .length = 100, .thickness = 5, .vertical = 1};
  const LineRecord diagonal = {
      .x = 50, .y = 1, .thickness = 5, .diagonal = 1, .end_x = 20, .end_y = 40};
  EXPECT_EQ(prtfield_line(horizontal, List()).GetBounds(), (InclusiveRect{10, 196, 109, 200}));
  EXPECT_EQ(prtfield_line(diagonal, List()).GetBounds(), (InclusiveRect{18, 0, 52, 42}));
  EXPECT_EQ(prtfield_line(horizontal, List()).GetEndX(), 110);
  EXPECT_EQ(prtfield_line(vertical, List()).GetEndY(), 300);
  UseDrawing("Line.Anchor=Top/Left\nLine.Thickness.Anchor=Center");
  EXPECT_EQ(prtfield_line(vertical, List()).GetBounds(), (InclusiveRect{8, 200, 12, 299}));
}

TEST_F(Fields, AnImageIsMeasuredInMapUnitsAndKnownByItsChecksum) {
  prtfield_image image(List());
  EXPECT_EQ(image.GetChecksum(), 0u);
  image.SetBounds(-10, 203, 406, 100);
  EXPECT_EQ(image.GetBounds(), (InclusiveRect{0, 100, 200, 100}));
  image.SetImageData({'1', '2', '3', '4', '5', '6', '7', '8', '9'});
  EXPECT_EQ(image.GetChecksum(), 0xCBF43926u);
}

TEST_F(Fields, ABarCodeLeavesRoomForItsTextOnTheSideOfItsBase) {
  UTBarCodeData head = {};
  head.x = head.y = 300;
  head.width = 100;
  head.height = 50;
  EXPECT_EQ(prtfield_barcode(Hold(head), List()).GetBounds(), (InclusiveRect{300, 251, 399, 300}));
  EXPECT_EQ(prtfield_barcode(Hold(head), List()).GetHeight(), 102);  // 101.5

  head.human_readable = 1;  // 4 mm are 32 dots or 16 hundredths
  for (const InclusiveRect& bounds :
       {InclusiveRect{300, 251, 399, 316}, InclusiveRect{251, 201, 316, 300},
        InclusiveRect{201, 284, 300, 349}, InclusiveRect{284, 300, 349, 399}}) {
    EXPECT_EQ(prtfield_barcode(Hold(head), List()).GetBounds(), bounds);
    ++head.rotation;
  }
}

TEST_F(Fields, AnApplicationIdentifierIsTrustedOnlyForDataOfItsOwnLength) {
  const std::string start = {kCode128StartC, kCode128Fnc1};
  const struct {
    uint32_t options;
    std::string data;
    const char* identifier;
  } kCases[] = {
      {0, start + "0112345678901231", "01"},
      {0, start + "01123456789012310", ""},
      {0x200, start + "01123456789012310", "01"},
      {0x100, "00123456789012345675", "00"},
      {0, "00123456789012345675", ""},
      {0x100, "01\x7F[TEMPLATE:);]", ""},
      {0x300, "42012345", "420"},
      {0x300, "8005123456", "8005"},
      {0x300, "4", ""},
      {0x300, "A0112", ""},
  };
  UTBarCodeData head = {};
  head.symbology = BarCodeSymbology::Code128;
  for (const auto& test : kCases) {
    head.options = test.options;
    EXPECT_EQ(prtfield_barcode(Hold(head, test.data), List()).GetHumanReadableText(),
              test.identifier)
        << test.data;
  }
}

TEST_F(Fields, DataBarOptionsFallBackToTheirDefaults) {
  const auto field = [&](BarCodeSymbology symbology, const DataBarParameters& options) {
    UT2DBarCodeData head = {};
    head.symbology = symbology;
    head.height = 100;
    head.SetOptions(options);
    return prtfield_barcode(Hold(head), List());
  };
  using enum BarCodeSymbology;
  using enum DataBarType;
  EXPECT_EQ(field(RSS, {Stacked, 40, 0, 0, 0}).GetRssOption(), 40);
  EXPECT_EQ(field(RSS, {Stacked, 32767, 0, 0, 0}).GetRssOption(), 102);
  EXPECT_EQ(field(RSS, {Stacked, 40, 0, 0, 0}).GetCompositeOption2(), 0);
  EXPECT_EQ(field(Composite, {Stacked, 203, 0, 0, 0}).GetCompositeOption2(), 203);
  EXPECT_EQ(field(Composite, {Stacked, 204, 0, 0, 0}).GetCompositeOption2(), 102);
  EXPECT_EQ(field(Composite, {ExpandedStacked, 0, 20, 0, 0}).GetCompositeOption3(), 20);
  EXPECT_EQ(field(Composite, {ExpandedStacked, 0, 21, 0, 0}).GetCompositeOption3(), 4);
  EXPECT_EQ(field(Composite, {Expanded, 0, 20, 0, 0}).GetCompositeOption3(), 0);
}

TEST_F(Fields, AnRfidWriteSkipsItsTagsOwnBlocksAndKnowsWhetherItIsTheLast) {
  const auto add = [&](RFIDTagType type, RFIDSegment segment) {
    UTRFIDData head = {};
    head.tag_type = type;
    head.data_kind = segment;
    head.start_position = 2;
    List().Add(std::make_unique<prtfield_RFID>(Hold(head), List()));
    return static_cast<const prtfield_RFID*>(List().GetFields().back().get());
  };
  const prtfield_RFID* first = add(RFIDTagType::ICode1, RFIDSegment::Data);
  EXPECT_EQ(first->GetDataSize(), 7);
  EXPECT_TRUE(first->IsLastOnPage());
  EXPECT_EQ(add(RFIDTagType::ICode1, RFIDSegment::All)->GetDataSize(), 2);
  const prtfield_RFID* last = add(RFIDTagType::ISO18000Type6B, RFIDSegment::Data);
  EXPECT_EQ(last->GetDataSize(), 20);
  List().Add(std::make_unique<NamedField>("text", List()));
  EXPECT_FALSE(first->IsLastOnPage());
  EXPECT_TRUE(last->IsLastOnPage());
}

TEST_F(Fields, ACommandIsExpandedWithThePrintersFunctionCharacterInItsOwnPass) {
  Registry().SetString("Settings:Function Character", "~");
  for (const char* text : {"~<STX>L^M", "", "~-"}) {
    List().Add(std::make_unique<prtfield_command>(text, WritePass::Records, List()));
  }
  List().WriteAll(WritePass::Downloads);
  Device().GetStream().WriteFields(WritePass::Records);
  EXPECT_EQ(TakeOutput(), "\x02L^M\r\n");
}

}  // namespace
}  // namespace kestrun
