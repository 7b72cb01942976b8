/*
 * Checks the CRC-32 and the check digits against known results, and that feeding data in pieces
 * gives the same value as feeding it whole.
 */
#include <gtest/gtest.h>

#include "foundation/math/CheckDigits.h"
#include "foundation/math/Crc32.h"
#include "foundation/text/OStringArray.h"

namespace kestrun {
namespace {

TEST(Crc32, ContinuesFromAnyFinishedValue) {
  constexpr uint32_t kOfOneToNine = 0xCBF43926;
  EXPECT_EQ(Crc32Compute(AsBytes("56789"), Crc32Compute(AsBytes("1234"))), kOfOneToNine);
  EXPECT_EQ(Crc32Compute({}, 77), 77u);
  Crc32 crc;
  // Numbers go in with the low byte first: 0x34333231 is "1234" and 0x3635 is "56".
  crc.UpdateDword(0x34333231).UpdateWord(0x3635).UpdateByte('7').Update(AsBytes("89"));
  EXPECT_EQ(crc.GetValue(), kOfOneToNine);
}

TEST(Crc32, TakesTextsAsUtf16WithTheirNuls) {
  EXPECT_EQ(Crc32().UpdateString("abc").GetValue(), 0x15CC89F0u);
  // Byte 0x80 becomes U+20AC, stored as AC 20. Both texts end in a two-byte NUL, so even the empty
  // one counts.
  EXPECT_EQ(Crc32().UpdateStringArray({"\x80", OString()}).GetValue(),
            Crc32Compute(Bytes{0xAC, 0x20, 0, 0, 0, 0}));
}

TEST(CheckDigits, AreThoseOfTheirSymbologies) {
  EXPECT_EQ(CheckDigitMod10("03600029145"), '2');
  EXPECT_EQ(CheckDigitMod10("400638133393"), '1');
  EXPECT_EQ(CheckDigitMod10(""), '0');
  EXPECT_EQ(CheckDigitLuhn("7992739871"), '3');
  // The 5 doubles to 10, whose digits add up to 1, and 9 is missing to the next ten.
  EXPECT_EQ(CheckDigitLuhn("5"), '9');
  EXPECT_EQ(CheckCharMod43("CODE39"), 'W');
  // Only "%" has a value here; "*" and "a" add nothing.
  EXPECT_EQ(CheckCharMod43("*%a"), '%');
}

}  // namespace
}  // namespace kestrun
