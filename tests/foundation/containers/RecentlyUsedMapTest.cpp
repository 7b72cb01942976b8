/*
 * Fills maps up to and past their budget and checks which entries survive. Lookups count as uses,
 * so the order in which the tests read keys decides what is dropped next.
 */
#include "foundation/containers/RecentlyUsedMap.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/foundation/support/Printers.h"

namespace kestrun {
namespace {

// The keys present, in the map's own order.
OStringArray Held(RecentlyUsedMap<std::unique_ptr<int>>& map) {
  OStringArray keys;
  for (const char* key : {"a", "b", "c", "d", "e"}) {
    // Finding a key refreshes it, so a call to this helper leaves the held keys used in
    // alphabetical order.
    if (map.Find(key)) keys.Add(key);
  }
  return keys;
}

TEST(RecentlyUsedMap, LetsGoOfTheValuesUsedLongestAgoOnceTheirCostsPassTheBudget) {
  RecentlyUsedMap<std::unique_ptr<int>> map(10);
  map.SetAt("a", std::make_unique<int>(1), 4);
  map.SetAt("b", std::make_unique<int>(2), 3);
  map.SetAt("c", std::make_unique<int>(3), 3);
  EXPECT_EQ(map.GetCost(), 10U) << "the budget itself is room enough";
  // Using "a" makes "b" the oldest. Adding "d" then brings the cost to 11, and dropping "b" takes
  // it to 8.
  EXPECT_EQ(**map.Find("a"), 1);
  map.SetAt("d", std::make_unique<int>(4), 1);
  EXPECT_EQ(map.GetCost(), 8U);
  EXPECT_EQ(Held(map), (OStringArray{"a", "c", "d"}));

  // Replacing a value counts its new cost alone.
  map.SetAt("a", std::make_unique<int>(5), 6);
  // 8 less the old 4 plus the new 6 is exactly the budget, so nothing is dropped.
  EXPECT_EQ(map.GetCost(), 10U);
  EXPECT_EQ(Held(map), (OStringArray{"a", "c", "d"}));
  EXPECT_EQ(**map.Find("a"), 5);

  EXPECT_EQ(*map.SetAt("e", std::make_unique<int>(6), 11), 6) << "the value set last stays";
  EXPECT_EQ(map.GetCount(), 1);
  EXPECT_EQ(map.GetCost(), 11U);
  map.RemoveAll();
  EXPECT_EQ(map.GetCount(), 0);
  EXPECT_EQ(map.GetCost(), 0U);
}

TEST(RecentlyUsedMap, FindsAKeyByItsTextAndCountsThatAsAUse) {
  RecentlyUsedMap<int> map(2);
  map.SetAt(OString(TEXT("wide")), 1);
  map.SetAt("narrow", 2);
  EXPECT_EQ(*map.FindText("wide"), 1);
  EXPECT_EQ(map.FindText("Wide"), nullptr);
  map.SetAt("third", 3);
  // Two entries fill the budget, and the lookup of "wide" left "narrow" as the older one.
  EXPECT_EQ(map.Find("narrow"), nullptr);
  EXPECT_EQ(*map.Find("wide"), 1);
}

}  // namespace
}  // namespace kestrun
