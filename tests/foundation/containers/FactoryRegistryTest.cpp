/*
 * Registers int factories under one "prefix:name" key and checks which lookups find them. The
 * registry is reached through static calls, so both tests destroy the key to leave nothing behind.
 */
#include "foundation/containers/FactoryRegistry.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

template <int kValue>
std::unique_ptr<int> Make() {
  return std::make_unique<int>(kValue);
}

TEST(FactoryRegistry, OnlyThePrefixMayBeInAnyCase) {
  FactoryRegistry::Register("ABC:Model", Make<1>);
  EXPECT_TRUE(FactoryRegistry::Create<int>("aBc", "Model"));
  EXPECT_FALSE(FactoryRegistry::Create<int>("ABC", "model"));
  EXPECT_FALSE(FactoryRegistry::Create<int>("XYZ", "Model"));
  EXPECT_FALSE(FactoryRegistry::Create<double>("ABC", "Model"));
  FactoryRegistry::Destroy("ABC:Model");
}

TEST(FactoryRegistry, TheLaterRegistrationHoldsUntilItIsDestroyed) {
  // The second round shows that Destroy leaves the key fit for use again, with neither earlier
  // factory coming back.
  for (int round = 0; round < 2; ++round) {
    FactoryRegistry::Register("ABC:Model", Make<1>);
    FactoryRegistry::Register("ABC:Model", Make<2>);
    EXPECT_EQ(*FactoryRegistry::Create<int>("ABC", "Model"), 2);
    FactoryRegistry::Destroy("ABC:Model");
    EXPECT_FALSE(FactoryRegistry::Create<int>("ABC", "Model"));
  }
}

}  // namespace
}  // namespace kestrun
