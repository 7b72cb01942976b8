/*
 * Checks how the keys of a bar code in the BarCode table become the option bits, the
 * human-readable bits and the font of its SymbologyEntry. Read writes a model text for one bar
 * code, loads it and copies out the entry with the given number. ExpectBits does so for a list of
 * rows and compares both sets of bits. Every row loads a model of its own, so no key is carried
 * over from one row to the next.
 */
#include <sstream>

#include "tests/model/support/ModelTest.h"

namespace kestrun {
namespace {

class Symbologies : public ModelTest {
 protected:
  // The number picks the entry that is read and the name picks the keys that are written. They are
  // separate because two numbers can share a name: 0 and 1 both read Code39.
  struct Case {
    uint16_t number;
    const char* name;
    const char* keys;  // Without the name in front, and separated by blanks.
    // Needs all 32 bits without a sign: Codabar's row reaches the highest one with 0x80000003.
    uint32_t options;
    uint32_t human_readable = 0;
  };

  // For "Code39" and "Ratio=2:1 HR=On" the table gets the lines Code39=true, Code39.Ratio=2:1 and
  // Code39.HR=On. The entry is returned by value, so it outlives the model, which the next call
  // replaces.
  SymbologyEntry Read(uint16_t number, const std::string& name, const char* keys,
                      bool offered = true) {
    std::string text =
        "[Manufacturer]\nFonts.Prefix=AC\n[BarCode]\n" + name + (offered ? "=true" : "=false");
    // Words are split at blanks, so no value in a row may contain one.
    std::istringstream words(keys);
    for (std::string key; words >> key;) text += '\n' + name + '.' + key;
    return GetTableEntry(UseModel(text).GetCapabilities(), BarCodeSymbology{number});
  }

  void ExpectBits(std::initializer_list<Case> cases) {
    for (const Case& row : cases) {
      SCOPED_TRACE(testing::Message() << row.number << ' ' << row.name << ' ' << row.keys);
      const SymbologyEntry entry = Read(row.number, row.name, row.keys);
      EXPECT_TRUE(entry.IsOffered());
      EXPECT_EQ(entry.options.bits, row.options);
      EXPECT_EQ(entry.human_readable.GetRaw(), row.human_readable);
    }
  }
};

TEST_F(Symbologies, CommonKeysRespectCase) {
  // KIX and the two rows after it write HR.Placement=Above. KIX gets human-readable bits for its
  // keys, while USPS4State and Vericode must get none.
  ExpectBits({
      {0, "Code39", "Ratio=2:1,3:1,variable", 0x802001},
      {1, "Code39", "Ratio=2:1,3:1 HR=On HR.CheckDigit=Show", 0x1},
      {24, "Code11", "Ratio=Variable,7:3 HR=On HR.CheckDigit=Hide HR.StartStop=Show", 0x11000,
       0x600},
      {13, "Postnet", "RestrictedMethods=serialization,RTC,StaticPage", 0x28000000},
      {22, "KIX",
       "HR=On,Off HR.Offset=Horizontal HR.Placement=Above HR.Alignment=Left,Bar HR.Font.Select=1",
       0, 0x8096},
      {38, "USPS4State", "HR=on,off HR.Placement=Above", 0},
      {35, "Vericode", "HR=On HR.Placement=Above", 0},
  });
  EXPECT_EQ(Read(3, "Code128", "Color=true").support.GetRaw(), 3);
}

TEST_F(Symbologies, LinearFamiliesHaveTheirOptions) {
  // An option can be set with no key at all, such as 0x2 for Code128, and a written key can take
  // it away again: Encoding=Auto,Manual gives 0xA1, which lacks that bit. SplitDigit changes the
  // human-readable bits and not the options, and does so even where HR is not switched on. EAN-8
  // expects 0x20000 there without any such key.
  ExpectBits({
      {0, "Code39",
       "FullASCII=1 StartStop.Required=1 StartStop.Required.FullASCII=0 CheckDigit.Required=1",
       0x4},
      {1, "Code39", "StartStop.Required=1 StartStop.Required.FullASCII=0 HR.Translation=Off", 0x3,
       0x20000},
      {2, "Code93", "", 0x1},
      {3, "Code128", "", 0x2},
      {3, "Code128", "Encoding=Auto,Manual FunctionCodes=1,3", 0xA1},
      {3, "Code128", "Encoding=Manual,Fixed,Manual,AutoA FunctionCodes=1,None,2", 0xFE},
      {4, "Codabar", "StartStop.Required=1 StartStop.Uppercase=1", 0x80000003},
      {5, "I-2/5", "BearerBars.Allowed=0", 0x2},
      {6, "MSI", "CheckDigit.Required=1", 0x1},
      {7, "UPC-A", "NumberSystem=1 GuardBar.Variable=1 SplitDigit=None", 0x4, 0x20000},
      {7, "UPC-A", "SplitDigit=Small", 0, 0x50000},
      {8, "UPC-E", "NumberSystem=0,1 SplitDigit=None", 0x2, 0x10000},
      {9, "EAN-13", "GuardBar.WithoutHR=1 SplitDigit=Small", 0x8, 0x90000},
      {10, "EAN-8", "CheckDigit.Required=1", 0x1, 0x20000},
      {21, "JapanPost", "HighPriority=1", 0x1},
      {33, "Planet", "Digits=14", 0x2},
      {36, "Telepen", "Mode=Numeric", 0x2},
      {39, "Industrial25", "CheckDigit.Required=1 Ratio=5:2", 0x40001},
  });
}

TEST_F(Symbologies, TwoDimensionalFamiliesHaveTheirOptions) {
  // MicroPDF417 has its bit 0x1 with no key written, so an entry's bits are not just the sum of
  // its keys.
  ExpectBits({
      {15, "PDF417", "Columns=Auto", 0x5},
      {15, "PDF417", "Truncated=1 CorrectionLevel=Auto", 0x2},
      {16, "DataMatrix", "Rectangle=No", 0x110000},
      {16, "DataMatrix", "ECC=000,140,200 Rectangle=Manual FunctionCodes=1,3,7 Size=Auto",
       0x64B001},
      {16, "DataMatrix", "Rectangle=Yes FunctionCodes=1,3,None FormatID=Auto StructuredAppend=1",
       0x1B8000},
      {17, "MaxiCode", "Mode=2,6 ContrastBlock=1", 0x51},
      {18, "QRCode", "Model=2 Mode=Auto Mask=Manual StructuredAppend=1", 0x5A},
      {37, "MicroQRCode", "Model=2 Mode=Manual Mask=Auto StructuredAppend=1", 0x24},
      {27, "Codablock", "Type=A,F", 0x5},
      {28, "MicroPDF417", "", 0x1},
      {29, "Aztec", "Type=Compact,Rune Layers=Auto", 0xA2},
      {31, "RSS", "Type=RSS14,ExpandedStacked,EAN8 SegmentsPerRow=Manual", 0x10041},
      {32, "Composite", "Type=Limited,EAN8,128_CC_C", 0x2110},
  });
}

TEST_F(Symbologies, HumanReadableTextHasAnAvailabilityAndAFont) {
  EXPECT_EQ(Read(3, "Code128", "").human_readable_availability, HumanReadableAvailability{1});
  EXPECT_EQ(Read(16, "DataMatrix", "").human_readable_availability, HumanReadableAvailability{0});
  // A size without a name makes no font, which shows in the weight of 0. Once a name is given, the
  // weight is 400, the usual one for normal type.
  const SymbologyEntry plain = Read(3, "Code128", "HR=On HR.Font.Size=9");
  EXPECT_EQ(plain.human_readable_availability, HumanReadableAvailability{2});
  EXPECT_EQ(plain.human_readable_font.weight, 0);

  const FontEntry font =
      Read(3, "Code128", "HR=On HR.Font.Size=9 HR.Font.Name=abcdefghijklmnopqrstuvwxyz0123456789")
          .human_readable_font;
  // The prefix and its blank take 3 of the 31 bytes, which leaves 28 for the 36 characters of the
  // name, so its last 8 are cut.
  EXPECT_STREQ(font.name, "AC abcdefghijklmnopqrstuvwxyz01");
  EXPECT_EQ(font.size, 9);
  EXPECT_EQ(font.weight, 400);

  // The name's entry is in UTF-8, and the prefix's in ANSI.
  EXPECT_STREQ(Read(3, "Code128", "HR=On HR.Font.Name=\u65E5\u672C").human_readable_font.name,
               "AC \xE6\x97\xA5\xE6\x9C\xAC");
}

TEST_F(Symbologies, OnlyASupplementHasOptionsWithoutBeingOffered) {
  EXPECT_EQ(Read(3, "Code128", "Encoding=Auto", false).options.bits, 0U);
  // Asks the model that Read has just loaded, in which Encoding=Auto is written but Code128 itself
  // is false.
  EXPECT_FALSE(Model().SupportsCode128AutoEncoding());
  const SymbologyEntry entry =
      Read(12, "Supplemental5", "Attached=1,5 HR=On HR.Placement=Above", false);
  // The supplement keeps its options and its human-readable bits although its own key is false,
  // where Code128 above loses its options.
  EXPECT_FALSE(entry.IsOffered());
  EXPECT_EQ(entry.options.bits, 0x11U);
  EXPECT_EQ(entry.human_readable.GetRaw(), 0x4U);
}

TEST_F(Symbologies, ANumberBeyondTheTableHasAnEmptyEntry) {
  // Code128 is a valid name and is offered, so the number alone makes these entries empty.
  for (const uint16_t number : {46, 60000}) {
    const SymbologyEntry entry = Read(number, "Code128", "");
    // Compares the whole entry, so its size counts too: a field that changes the 48 bytes makes
    // this fail.
    EXPECT_EQ(AsText(BytesOf(entry)), std::string(48, '\0'));
  }
}

}  // namespace
}  // namespace kestrun
