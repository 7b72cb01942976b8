/*
 * Checks the bytes that the soft-font escapes send: 15011 handles requests about fonts, 15013
 * sends a character with its bitmap, and 15012 passes data on as it is. Font and Glyph fill the
 * binary records field by field. Send hands them to the device, checks the answer and returns the
 * output, which the tests compare with the commands of the model in use.
 */
#include "tests/driver/core/base/support/EscapeRecord.h"
#include "tests/driver/core/dpl/support/DplTest.h"

namespace kestrun {
namespace {

using namespace std::string_literals;

// The first key falls under the [Model] header that the test puts in front.
constexpr const char* kCitizenClassI =
    "~Emulation.Datamax.Class=I\n[Features]\n~Emulation.Citizen=true";
constexpr const char* kFull = "[Features]\n~Command.SOH.Shutdown=true\n~Command.PackModule=true";

class SoftFonts : public DplTest {
 protected:
  // Kind 1 starts a font download with its size in hex, 2 sends the descriptor of a bitmap font, 3
  // deletes fonts by ID, 4 concerns a module as a whole, and 5 sends nothing in the case below.
  static EscapeRecord Font(int kind, std::string_view id, char module) {
    return EscapeRecord(348)
        .Word(0, kind)
        .Dword(144, 0x1A2B3)
        .Text(152, id)
        .Text(216, "Face")
        .Byte(344, module);
  }
  // The bitmap follows a head of 12 bytes, whose last word is the bitmap's size.
  static EscapeRecord Glyph(int width, int height, bool rotated, const Bytes& bitmap) {
    return EscapeRecord()
        .Word(0, 65)
        .Word(2, width)
        .Word(4, height)
        .Word(6, 5)
        .Word(8, rotated)
        .Word(10, std::ssize(bitmap))
        .Put(12, bitmap);
  }

  std::string Send(uint32_t code, ByteView record, int32_t result = 1) {
    EXPECT_EQ(Dpl().Escape(code, record, {}), result);
    return TakeOutput();
  }
};

TEST_F(SoftFonts, EachRequestIsWrittenInTheModelsDialect) {
  const struct {
    const char* keys;
    EscapeRecord request;
    const char* commands;  // up to a bitmap font's descriptor
  } cases[] = {
      {"", Font(1, "S50", 'C'), "<STX>iCT50Face\n0001A2B3"},
      {kFull, Font(1, "S50", 'X'), "<SOH>D\n<STX>KpX0\n<STX>iXT50Face\n0001A2B3"},
      {kCitizenClassI, Font(1, "S50", 'B'), "<STX><ESC>G0\n<STX>iBT50Face\n0001A2B3"},
      {"", Font(2, "120,121", 'C'), "<ESC>*c120D<ESC>)s64W"},
      {kFull, Font(2, "120,121", 'B').Word(2, 1), "<STX>XB\n<SOH>D\n<ESC>*c121D<ESC>)s64W"},
      {kArgox, Font(2, "120,121", 'B'), "<ESC>*c120D<ESC>)s64W"},
      {kCitizenClassI, Font(2, "120,121", 'B'), "<STX><ESC>G0\n<STX>XB\n<ESC>*c120D<ESC>)s64W"},
      {"", Font(3, "S50", 'B'), "<STX>xBS50\n"},
      {kFull, Font(3, "120,121", 'B'), "<STX>xBF120\n<STX>xBF121\n<STX>zB\n"},
      {kSnbc, Font(3, "120,121", 'B'), "<STX>xBF120<CR>"},
      {"", Font(4, "", 'B'), ""},
      {kArgox, Font(4, "", 'B'), "<STX>XB\n"},
      {kCitizenClassI, Font(4, "", 'B'), "<STX>XD\n"},
      {kFull, Font(5, "120,121", 'B'), ""},
  };
  for (const auto& each : cases) {
    UseDplModel(std::string("[Model]\n") + each.keys);
    const std::string bytes = Send(15011, each.request);
    // The 64 bytes of the descriptor are binary and have a test of their own.
    const size_t descriptor_size = WordAt(each.request, 0) == 2 ? 64 : 0;
    EXPECT_EQ(Readable(bytes.substr(0, bytes.size() - descriptor_size)), each.commands);
  }
}

TEST_F(SoftFonts, TheDescriptorHasItsHighBytesFirst) {
  UseDplModel();
  const auto descriptor = [this](const EscapeRecord& request) {
    const std::string bytes = Send(15011, request);
    return std::string(OString::FromHex(AsBytes(bytes).last(64)).Narrow());
  };
  // 258 is 0x0102, 300 is 0x012C and 240 is 0x00F0, so swapped bytes would show in the dump.
  EscapeRecord font =
      Font(2, "120,121", 'C').Word(132, 300).Word(136, 258).Word(138, 258).Word(140, 240);
  EXPECT_EQ(descriptor(font),
            "00400002000000F00102012C00000115"
            "000004B004AC00000005000002000000"
            "00000000002000FF0000000000000000"
            "46616365000000000000000000000000");
  // A name of 18 characters is cut to 16, where the short one was filled up with zeros.
  EXPECT_EQ(descriptor(font.Word(2, 1).Word(136, 100).Text(216, "0123456789ABCDEFGH")),
            "00400002000000F00102012C03010115"
            "000004B004AC00000005000002000000"
            "00000000002000FF0000000000000000"
            "30313233343536373839414243444546");
}

TEST_F(SoftFonts, TextsWithoutANulEndWithTheirFields) {
  UseDplModel();
  // The ID fills its 64 bytes and loses its first character in the command, as S50 becomes 50. Of
  // the 128 bytes of the name, 64 are sent.
  const EscapeRecord font = Font(1, std::string(64, 'i'), 'C').Text(216, std::string(128, 'f'));
  EXPECT_EQ(Send(15011, font),
            "\2iCT" + std::string(63, 'i') + std::string(64, 'f') + "\r\n0001A2B3");
  EXPECT_EQ(Send(15012, EscapeRecord::Counted("\0\r\xFF"s)), "\0\r\xFF"s);
}

TEST_F(SoftFonts, AnUprightCharacterKeepsItsBytes) {
  UseDplModel();
  // 19 is a head of 16 bytes plus 3 of bitmap. The last word of the head is four times the width:
  // 12, or 14 in octal.
  EXPECT_EQ(Send(15013, Glyph(3, 2, false, {0xC0, 0x21, 0x7F})),
            "\33*c65E\33(s19W\4\0\16\1\0\0"
            "\0\0\0\5\0\3\0\2\0\14"
            "\xC0\x21\x7F"s);
}

TEST_F(SoftFonts, ARotatedCharacterIsTurnedByHalf) {
  UseDplModel();
  // Rows 110 and 100, with stray bits in their padding and a byte too many.
  EXPECT_EQ(Send(15013, Glyph(2, 3, true, {0xC1, 0x9F, 0xFF})),
            "\33*c65E\33(s18W\4\0\16\1\3\0"
            "\xFF\xFB\0\2\0\3\0\2\0\10"
            "\x20\x60"s);
  // One row, 1100000101.
  EXPECT_TRUE(Send(15013, Glyph(1, 10, true, {0xC1, 0x40})).ends_with("\xA0\xC0"));
  // 100 rows of 13 bytes need 1300, so a bitmap of 2 bytes is refused and nothing is sent.
  EXPECT_EQ(Send(15013, Glyph(100, 100, true, {0xFF, 0xFF}), 0), "");
}

}  // namespace
}  // namespace kestrun
