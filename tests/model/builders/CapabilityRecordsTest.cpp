#include <gmock/gmock.h>

#include "foundation/containers/ByteReader.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using CapabilityRecords = ModelTest;

// `count` 16-bit words of a record from a byte offset on, as an application would read them.
std::vector<uint16_t> Words(ByteView record, size_t offset, size_t count) {
  std::vector<uint16_t> words;
  for (size_t index = 0; index < count; ++index) {
    words.push_back(ByteReader(record).At<uint16_t>(offset + 2 * index).value());
  }
  return words;
}

TEST_F(CapabilityRecords, DriverInfoDescribesStockAndTechnology) {
  EXPECT_THAT(BytesOf(UseModel("").GetDriverInfo()),
              ElementsAreArray<uint8_t>({24,  0,   7,   0, 2, 0,    4, 0, 1, 0, 2, 0,
                                         'd', 'p', 'l', 0, 0, 0x80, 0, 0, 0, 0, 0, 0}));
  const struct {
    std::string lines;
    std::vector<uint16_t> flags_technology_features;
  } cases[] = {
      {"Stock.Source=Direct,Roll\nStock.Applicator=true", {0x8000, 0, 1}},
      {"Stock.Source=Direct\nTechnology=Impact,laser", {0x2000, 2, 1}},
      {"Stock.Source=roll\nStock.SimultaneousTemplates=true", {0x4000, 0, 2}},
      {"Stock.Source=Tray\nStock.Type=CARD\nTechnology=DyeSublimation", {0x4080, 4, 0}},
      {"Stock.Type=cd", {0xC040, 0, 0}},
  };
  for (const auto& [lines, expected] : cases) {
    EXPECT_EQ(Words(BytesOf(UseModel("[Model]\n" + lines).GetDriverInfo()), 16, 3), expected)
        << lines;
  }
}

TEST_F(CapabilityRecords, ManufacturerInfoNamesTheMaker) {
  std::string expected(94, '\0');
  expected[0] = 94;
  expected.replace(2, 4, "Acme")
      .replace(40, 19, "Datamax Corporation")
      .replace(72, 2, "dt")
      .replace(78, 2, "AC");
  const PrinterModel& model = UseModel("[Manufacturer]\nCompanyName=Acme\nFonts.Prefix=AC");
  EXPECT_EQ(AsText(BytesOf(model.GetManufacturerInfo())), expected);

  UseQueue({.data_file = TEXT("dpltt.dat")});
  EXPECT_STREQ(ReloadModel().GetManufacturerInfo().manufacturer, "Toshiba TEC Corporation");
  UseQueue({.data_file = TEXT("dplzz.dat")});
  EXPECT_STREQ(ReloadModel().GetManufacturerInfo().manufacturer, "Kestrun");
}

TEST_F(CapabilityRecords, AnEmptyModelHasOnlyDescriptorsAndDefaults) {
  std::vector<uint16_t> expected = {2372, 48, 56, 46};
  expected.resize(19);
  expected.insert(expected.end(), {0x8031, 2, 36, 2264, 9, 4, 2336});
  expected.resize(2372 / 2);
  for (const size_t font : {2264 / 2, 2300 / 2}) {
    expected[font] = 400;
    expected[font + 2] = ' ';
  }
  EXPECT_EQ(Words(BytesOf(UseModel("").GetCapabilities()), 0, 2372 / 2), expected);
}

TEST_F(CapabilityRecords, EachKeySetsItsBitsOfTheCapabilities) {
  const struct {
    const char* text;
    size_t offset;
    std::vector<uint16_t> words;
  } cases[] = {
      {"[Drawing]\nLine=true\nLine.Pen=color,Inverse\nLine.Diagonal.Pen=White",
       10,
       {0x63, 0, 0, 0, 1, 0}},
      {"[Drawing]\nLine.Diagonal=true\nLine.Pen=White\nLine.Diagonal.Pen=Inverse", 10, {0x94}},
      {"[Drawing]\nBox=true\nBox.Pen=White\nBox.Shape=Ellipse,Circle\nBox.Shape.Filled=Rounded",
       12,
       {0x469, 0, 0, 0, 1}},
      {"[Drawing]\nBox.Pen=Color,Inverse\nBox.Shape=Rounded\nBox.Shape.Filled=Circle,Ellipse",
       12,
       {0x392}},
      {"[Drawing]\nBarCode.DrawUnsupported.1D=Box,Lines\nBarCode.DrawUnsupported.2D=Lines,Box",
       14,
       {1, 1, 0, 0, 0, 1}},
      {"[Method]\nCache.Graphic=true\nStaticGraphics.Restrictions=NoVariableGraphics", 26, {0xA0}},
      {"[Method]\nStaticGraphics=true\nStaticGraphics.Restrictions=NoVariableGraphics", 26, {0x10}},
      {"[Method]\nStaticGraphics=1\nSerialization=1\nCache.Format=1\nTemplateExport=1",
       26,
       {0x1C9}},
      {"[Method]\nSerialization.Count.Limit=65537\nSerialization.Step.Limit=9", 28, {1, 1, 9, 0}},
      {"[Method]\nSerialization.RolloverExpands=1\nSerialization.ResetTo=1\nSerialization.Type="
       "Custom,Alphabetic\n"
       "Serialization.Reset=Limit,Year",
       36,
       {0x8C91}},
      {"[Method]\nSerialization.Copies=1\nCancelBatch=1\n[Drawing]\nTransform.Mirror=1",
       38,
       {0xC038}},
      {"[Method]\nCopies.Unlimited=1\n[Drawing]\nTransform.Inverse=1", 38, {0xA035}},
      {"[Font]\nDefaultFont.BarCode.Size=9\nDefaultFont.BarCode.Weight=700", 2300, {700, 9}},
      {"[Features]\nAction.None=Batch\nAction.Cut=Batch,Single", 2336, {0, 0, 0x12, 0}},
      {"[Features]\nAction.LinerlessCutPause.RestrictedMethods=TemplateFile,StaticPage",
       2368,
       {0, 0x102}},
  };
  for (const auto& [text, offset, words] : cases) {
    EXPECT_EQ(Words(BytesOf(UseModel(text).GetCapabilities()), offset, words.size()), words)
        << text;
  }
}

TEST_F(CapabilityRecords, TheTemplateRecordCountsItsPatternInBytesEvenWithoutExport) {
  const std::string text = R"([Method]
      TemplateExport.FormatName.Pattern=éA*
      TemplateExport.Prompt.Copies=true
      TemplateExport.BatchCount=true
      TemplateExport.Encoding.Static=Text7,Binary8
      TemplateExport.Encoding.Variable=text8
      )";
  Bytes idle = {20, 0, 25, 0};
  idle.resize(25);
  EXPECT_EQ(UseModel(text).GetTemplateCapabilities().bytes, idle);
  EXPECT_EQ(UseModel(text + "TemplateExport=true").GetTemplateCapabilities().bytes,
            (Bytes{20, 0, 25, 0,  3, 4, 2, 0,    8,    0,   0,   0, 9,
                   0,  4, 0,  20, 0, 0, 0, 0xC3, 0xA9, 'A', '*', 0}));

  const Bytes huge = UseModel("[Method]\nTemplateExport=1\nTemplateExport.FormatName.Pattern=" +
                              std::string(70000, 'x'))
                         .GetTemplateCapabilities()
                         .bytes;
  EXPECT_EQ(huge.size(), 65535U);
  EXPECT_THAT(Words(huge, 2, 1), ElementsAre(65535));
  EXPECT_EQ(huge.back(), 0);
}

TEST_F(CapabilityRecords, ClockAndMagneticStripeHaveTheirSizes) {
  const PrinterModel& model = UseModel("[MagStripe]\nJIS-II=true");
  EXPECT_THAT(Words(BytesOf(model.GetClockCapabilitiesRecord()), 0, 12),
              ElementsAre(24, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(Words(BytesOf(model.GetMagStripeCapabilities()), 0, 4), ElementsAre(8, 0, 2, 0));
}

TEST_F(CapabilityRecords, EachTagFamilyHasItsDefaultsAndKeys) {
  const struct {
    std::string lines;
    size_t family;
    // From the start block on; options and types take two words each.
    std::vector<uint16_t> words;
  } cases[] = {
      {"TagIt=1\nTagIt.Segments=data,user", 0, {0, 8, 0, 4, 0, 0x404, 0, 0, 7, 4, 0}},
      {"ISO15693=1", 1, {0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"ISO15693=1\nISO15693.Types=my-d,I-Code\nISO15693.BlockSize=8\nISO15693.EAS=Lock\nISO15693."
       "Security=1",
       1,
       {0, 0x608, 0, 0x140, 0, 1, 0, 0, 0, 8, 0}},
      {"ICode1=1", 2, {5, 8, 0, 0x10, 0, 1, 0, 0, 15, 4, 0}},
      {"Picotag=1\nPicotag.BlockSize=9\nPicotag.Segments.Default=GID",
       3,
       {3, 8, 0, 0x20, 0, 1, 0, 0, 0, 0, 0}},
      {"TagSys=1\nTagSys.StartBlock=1\nTagSys.StartBlock.Default=6\nTagSys.Security=0\nTagSys.Read="
       "1\n"
       "TagSys.RestrictedMethods=rtc\nTagSys.Block.Minimum=2\nTagSys.Segments.Default=afi",
       4,
       {6, 6, 0x800, 0x200, 0, 4, 0x2000, 2, 0, 0, 0}},
      {"ISO18000=1\nISO18000.Types=6a,6B", 5, {0, 8, 0, 0x400, 0x40, 4, 0, 0, 223, 1, 0}},
      {"EPC=1\nEPC.Types=class1,Class0+\nEPC.Block.Maximum=9",
       6,
       {0, 8, 0, 0x800, 0, 4, 0, 0, 9, 1, 0}},
      {"UCODE_EPC119=1", 7, {0, 8, 0, 0, 1, 2, 0, 0, 31, 1, 0}},
      {"EPCGen2=1\nEPCGen2.Security.Restrictions=NoTID",
       8,
       {0, 8, 0x10, 0, 0, 0x100, 0, 0, 23, 2, 0x200}},
      {"EPCGen2=1\nEPCGen2.Types=Class1,Class3\nEPCGen2.Security=1\nEPCGen2.AlwaysWritePC=0\n"
       "EPCGen2.Security.Restrictions=NoPermanent,NoKillSecurity",
       8,
       {0, 0x3108, 4, 0, 0x8A, 0x100, 0, 0, 23, 2, 0x200}},
      {"ISO14443A=1\nISO14443A.Types=MifareClassic,Generic",
       9,
       {1, 8, 0, 1, 0x10, 4, 0, 0, 0, 0, 0}},
      {"ContactSmartCard=1", 10, {0, 8, 0, 0x2000, 0, 4, 0, 0, 0, 0, 0}},
      {"PJM=1", 11, {0, 8, 0, 2, 0, 0x418, 0, 0, 0, 2, 0x20}},
      {"FeliCa=1", 12, {0, 8, 0, 0, 0x100, 0x84C0, 0, 0, 0, 16, 0}},
  };
  for (const auto& [lines, family, words] : cases) {
    const ByteView record = BytesOf(UseModel("[RFID]\n" + lines).GetRFIDCapabilities());
    EXPECT_THAT(Words(record, 0, 4), ElementsAre(328, 24, 16, 13));
    EXPECT_THAT(Words(record, 16 + 24 * family, 1), ElementsAre(1)) << lines;
    EXPECT_EQ(Words(record, 18 + 24 * family, 11), words) << lines;
  }
}

TEST_F(CapabilityRecords, TheDefaultTagTypeIsTheFirstOneRead) {
  const PrinterModel& model = UseModel(
      "[RFID]\nTagIt=1\nEPCGen2=1\nEPCGen2.Types=Class1\nISO18000=1\nISO18000.Types=6B,6A");
  EXPECT_EQ(model.GetRFIDCapabilities().default_tag_type, RFIDTagType{0x400});
  EXPECT_EQ(model.GetRFIDEntry8Flags().bits, 0x100008U);
  EXPECT_EQ(GetTableEntry(model.GetRFIDCapabilities(), RFIDTagFamily{13}).enabled, 0);
  EXPECT_FALSE(UseModel("[RFID]\nEPCGen2=1").SupportsRFID());
}

}  // namespace
}  // namespace kestrun
