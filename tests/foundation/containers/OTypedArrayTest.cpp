/*
 * Checks how the arrays fill, shift and search their elements, and what they keep when memory runs
 * out. Growth past the end leaves zeros or nulls in the slots nobody set.
 */
#include "foundation/containers/OTypedArray.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

using Numbers = OTypedArray<int>;

TEST(OTypedArray, NewElementsAreZero) {
  Numbers numbers = {1, 2, 3};
  numbers.SetSize(1);
  // Index 1 held 2 before the array shrank, so growing again must clear it and not bring the old
  // value back.
  numbers.SetAtGrow(2, 9);
  EXPECT_EQ(numbers, (Numbers{1, 0, 9}));
  numbers.InsertGap(1, 1);
  numbers.InsertGap(5, 2);
  EXPECT_EQ(numbers, (Numbers{1, 0, 0, 9, 0, 0, 0}));
}

TEST(OTypedArray, InsertsRemovesAndFinds) {
  Numbers numbers;
  EXPECT_EQ(numbers.Add(1), 0);
  numbers.InsertAt(0, 7, 2);
  numbers.InsertAt(4, 5);
  EXPECT_EQ(numbers, (Numbers{7, 7, 1, 0, 5}));
  numbers.RemoveAt(1, 3);
  // The source is the array itself, which may move as it grows; the result is the index of the
  // first added element.
  EXPECT_EQ(numbers.Append(numbers), 2);
  EXPECT_EQ(numbers, (Numbers{7, 5, 7, 5}));
  EXPECT_EQ(numbers.Find(7, 1), 2);
  EXPECT_EQ(numbers.Find(5, 4), -1);
}

TEST(OPointerArray, DeleteAllDeletesItsObjectsAndSkipsNulls) {
  const auto counted = std::make_shared<int>();
  OPointerArray<std::shared_ptr<int>> array;
  array.SetAtGrow(2, std::make_unique<std::shared_ptr<int>>(counted));
  EXPECT_EQ(counted.use_count(), 2);
  array.DeleteAll();
  EXPECT_EQ(counted.use_count(), 1);
  EXPECT_TRUE(array.IsEmpty());
}

// A sanitizer ends the process at a request that cannot be met.
#ifndef KESTRUN_SANITIZED
TEST(OTypedArray, AFailedGrowthThrowsAndKeepsTheElements) {
  struct Megabyte {
    char bytes[1 << 20];
  };
  OTypedArray<Megabyte> array;
  array.SetSize(1);
  array[0].bytes[0] = 'x';
  // About 2^51 bytes are requested, more than a process can be given.
  EXPECT_THROW(array.SetSize(INT32_MAX), std::bad_alloc);
  ASSERT_EQ(array.GetSize(), 1);
  EXPECT_EQ(array[0].bytes[0], 'x');
}
#endif

}  // namespace
}  // namespace kestrun
