/*
 * Checks the lookups between encoding names, charset numbers and code pages, with their answers
 * for unknown entries.
 */
#include "foundation/text/CharacterSets.h"

#include <gtest/gtest.h>

#include "tests/foundation/support/Printers.h"

namespace kestrun {
namespace {

TEST(CharacterSets, EncodingNamesAreKnownInAnyCase) {
  EXPECT_EQ(CanonicalEncodingName("SHIFT_JIS"), "932");
  EXPECT_EQ(CanonicalEncodingName(TEXT("Utf-8")), "UTF-8");
  EXPECT_EQ(CanonicalEncodingName("iso646-us"), "1252");
  EXPECT_EQ(CanonicalEncodingName("latin1"), "");
  EXPECT_TRUE(IsAsciiEncodingName("US-ASCII"));
  EXPECT_FALSE(IsAsciiEncodingName("windows-1252"));
}

TEST(CharacterSets, MapToWindowsAndOemCodePages) {
  EXPECT_EQ(CharsetToCodePage(0), 1252u);
  EXPECT_EQ(CharsetToCodePage(255), 0u);
  EXPECT_EQ(CodePageToCharset(1251), 204);
  EXPECT_EQ(CodePageToCharset(437), kNoCharset);
  // Only the Alt lookup knows the OEM page 437, and its 0 is a real charset; a miss is kNoCharset.
  EXPECT_EQ(CodePageToCharsetAlt(437), 0);
  EXPECT_EQ(CodePageToCharsetAlt(1252), kNoCharset);

  std::vector<int> double_byte;
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
  for (int charset = 0; charset < 256; ++charset) {
    if (IsDbcsCharset(static_cast<uint8_t>(charset))) double_byte.push_back(charset);
  }
  EXPECT_EQ(double_byte, (std::vector{128, 129, 130, 134, 136}));
}

}  // namespace
}  // namespace kestrun
