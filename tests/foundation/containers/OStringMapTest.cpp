/*
 * Checks that the map sorts its entries by key hash, highest first, and still compares the keys
 * themselves. Indexes therefore follow the hashes and not the order of insertion, and setting a
 * key again replaces its value in place.
 */
#include "foundation/containers/OStringMap.h"

#include <gtest/gtest.h>

#include "tests/foundation/support/Printers.h"

namespace kestrun {
namespace {

TEST(OStringMap, KeepsEntriesInDescendingOrderOfHash) {
  EXPECT_EQ(OStringMap<int>::HashKey(""), 0xD202EF8Du);
  EXPECT_EQ(OStringMap<int>::HashKey(TEXT("abc")), 0xA75D6850u);
  OStringMap<int> map;
  map.SetAt("abc", 1);
  map.SetAt("plumless", 2);  // 0x994BE0C6
  map.SetAt("", 3);
  map.SetAt("abc", 4);
  EXPECT_EQ(map.GetKeys(), (OStringArray{"", "abc", "plumless"}));
  EXPECT_EQ(map.GetAt(1), 4);
  EXPECT_EQ(map.Lookup("ABC", -1), -1);
  // The result is the number of entries left, so removing an absent key returns the unchanged
  // count.
  EXPECT_EQ(map.RemoveKey("abc"), 2);
  EXPECT_EQ(map.Lookup("plumless"), 2);
  map.RemoveAll();
  EXPECT_EQ(map.FindIndex(""), kNotFound);
}

TEST(OStringMap, TellsKeysOfOneHashApart) {
  const std::pair<OString, OString> collisions[] = {
      {"plumless", "buckeroo"},
      {TEXT("\u5009\u5EAB"), TEXT("\u51FA\u8377")},
  };
  for (const auto& [first, second] : collisions) {
    ASSERT_EQ(OStringMap<int>::HashKey(first), OStringMap<int>::HashKey(second));
    OStringMap<std::unique_ptr<int>> map;
    map.SetAt(first, std::make_unique<int>(1));
    EXPECT_FALSE(map.Contains(second));
    EXPECT_EQ(map.RemoveKey(second), 1);
    map.SetAt(second, std::make_unique<int>(2));
    // Among keys of equal hash the one added later comes first, so both must be found by text.
    ASSERT_EQ(map.GetKeys(), (OStringArray{second, first}));
    EXPECT_EQ(**map.Find(first), 1);
    EXPECT_EQ(**map.Find(second), 2);
  }
}

}  // namespace
}  // namespace kestrun
