/*
 * Tests that ByteReader takes little-endian values at any offset, answers nothing for reads past
 * the end, and tells terminated texts from unterminated ones.
 */
#include "foundation/containers/ByteReader.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(ByteReader, ReadsUnalignedValuesAndNothingBeyondTheEnd) {
  const Bytes bytes = {0x01, 0x02, 0x03, 0x04, 0x05};
  const ByteReader reader(bytes);
  EXPECT_EQ(reader.At<uint32_t>(1), 0x05040302u);
  EXPECT_FALSE(reader.At<uint32_t>(2));
  // An offset or length this large would wrap around if the end were found by plain addition.
  EXPECT_FALSE(reader.At<uint16_t>(SIZE_MAX));
  EXPECT_FALSE(reader.BytesAt(2, SIZE_MAX));
  // Only 04 and 05 are left; the missing high bytes count as zero.
  EXPECT_EQ(reader.PaddedAt<uint32_t>(3), 0x0504u);
  EXPECT_EQ(reader.PaddedAt<uint32_t>(9), 0u);
}

TEST(ByteReader, AFailedReadKeepsThePosition) {
  const Bytes bytes = {0x01, 0x02, 0x03};
  ByteReader reader(bytes);
  EXPECT_EQ(reader.Read<uint16_t>(), 0x0201);
  EXPECT_FALSE(reader.Read<uint16_t>());
  EXPECT_EQ(reader.Read<uint8_t>(), 0x03);
  EXPECT_EQ(reader.GetRemaining(), 0u);
}

TEST(ByteReader, TellsEndedTextsFromCutOnes) {
  const Bytes bytes = {'a', 0, 0, 0, 'b', 0, 0};
  const ByteReader reader(bytes);
  EXPECT_EQ(reader.TextAt(4), "b");
  EXPECT_FALSE(reader.TextAt(7));
  EXPECT_TRUE(reader.WideTextAt(0) == TEXT("a"));
  // After "b" only one zero byte remains, half of a wide terminator.
  EXPECT_FALSE(reader.WideTextAt(4));
  EXPECT_TRUE(reader.BoundedWideTextAt(4) == TEXT("b"));
}

}  // namespace
}  // namespace kestrun
