/*
 * Checks the wording of byte counts and the commas in plain numbers against tables of input and
 * expected text.
 */
#include "foundation/diagnostics/BoundText.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(BoundTextTest, NamesTheLargestWholeUnitAndGroupsTheRestInBytes) {
  constexpr uint64_t kKiB = 1024;
  constexpr uint64_t kMiB = 1024 * kKiB;
  constexpr uint64_t kGiB = 1024 * kMiB;
  // A unit is used only if it divides the count exactly: 4 MiB and 256 KiB is 4 * 1024 + 256 =
  // 4,352 KiB, while 4 MiB and one byte falls back to bytes. The largest 64-bit value checks that
  // the longest text fits.
  const struct {
    uint64_t bytes;
    const char* text;
  } cases[] = {
      {0, "0 bytes"},
      {1, "1 byte"},
      {999, "999 bytes"},
      {1023, "1,023 bytes"},
      {131070, "131,070 bytes"},
      {1234567, "1,234,567 bytes"},
      {kKiB, "1 KiB"},
      {8 * kKiB, "8 KiB"},
      {4 * kMiB + 256 * kKiB, "4,352 KiB"},
      {4 * kMiB + 1, "4,194,305 bytes"},
      {16 * kMiB, "16 MiB"},
      {1536 * kMiB, "1,536 MiB"},
      {kGiB, "1 GiB"},
      {4096 * kGiB, "4,096 GiB"},
      {UINT64_MAX, "18,446,744,073,709,551,615 bytes"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(std::string(DescribeByteCount(bytes).Narrow()), text) << bytes;
  }
}

TEST(BoundTextTest, GroupsANumbersThousands) {
  const struct {
    uint64_t number;
    const char* text;
  } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {78911, "78,911"}, {1234567, "1,234,567"}};
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(std::string(DescribeNumber(number).Narrow()), text) << number;
  }
}

}  // namespace
}  // namespace kestrun
