/*
 * Checks that copied buffers share their bytes until one is assigned new ones, and that a record
 * is handed out only when enough bytes are held.
 */
#include "foundation/containers/OVariableBuffer.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(OVariableBuffer, CopiesShareBytesUntilOneIsGivenNewOnes) {
  OVariableBuffer<uint16_t> first;
  first.Allocate(4);
  OVariableBuffer<uint16_t> second = first;
  *second.Get() = 0x0102;
  EXPECT_EQ(*first.Get(), 0x0102);
  // The source lies in the shared bytes being replaced. In little-endian order they are 02 01 00
  // 00, so from the second byte the record reads 0x0001.
  second.Assign(second.GetBytes().subspan(1));
  EXPECT_EQ(*second.Get(), 0x0001);
  EXPECT_EQ(*first.Get(), 0x0102);
}

TEST(OVariableBuffer, PresentsNoRecordThatItDoesNotHold) {
  OVariableBuffer<uint16_t> buffer;
  buffer.Allocate(0);
  EXPECT_EQ(buffer.GetData(), nullptr);
  buffer.Allocate(1);
  EXPECT_EQ(buffer.Get(), nullptr);
}

TEST(SwapBytes, StaysInsideTheShorterRange) {
  Bytes first = {1, 2, 3};
  Bytes second = {8, 9};
  SwapBytes(first, second);
  EXPECT_EQ(first, (Bytes{8, 9, 3}));
  EXPECT_EQ(second, (Bytes{1, 2}));
}

}  // namespace
}  // namespace kestrun
