#include "fonts/metrics/FontListMemo.h"

#include <gtest/gtest.h>

#include "fonts/FontBounds.h"

namespace kestrun {
namespace {

TEST(FontListMemo, KeepsTheListsOfThePrintersReadLastWithinItsBound) {
  FontListMemo::Clear();
  FontMetricsBlob blob("any");
  blob.WriteInt(0);  // fonts
  blob.WriteInt(0);  // alternates
  constexpr int kPrinters = static_cast<int>(kMostRememberedFontLists) + 3;
  for (int printer = 0; printer < kPrinters; ++printer) {
    OList_T<FontMetrics> fonts;
    OList_T<FontMetrics> alternates;
    FontListMemo::Read(OString::FromInt(printer), blob, /*limits_magnification=*/false, fonts,
                       alternates);
  }
  EXPECT_EQ(FontListMemo::CountPrinters(), static_cast<int>(kMostRememberedFontLists));
  FontListMemo::Clear();
  EXPECT_EQ(FontListMemo::CountPrinters(), 0);
}

}  // namespace
}  // namespace kestrun
