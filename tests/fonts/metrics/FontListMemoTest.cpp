#include "fonts/metrics/FontListMemo.h"

#include <gtest/gtest.h>

#include <vector>

#include "fonts/FontBounds.h"

namespace kestrun {
namespace {

// Each blob holds two empty lists and then a block that the reader passes over; the memo counts its
// bytes twice, for the bytes kept and what is decoded from them.
FontMetricsBlob PaddedBlob(size_t padding) {
  FontMetricsBlob blob("any");
  blob.WriteInt(0);  // fonts
  blob.WriteInt(0);  // alternates
  blob.WriteBlock(std::vector<uint8_t>(padding));
  return blob;
}

void ReadFor(const OString& printer, FontMetricsBlob& blob) {
  OList_T<FontMetrics> fonts;
  OList_T<FontMetrics> alternates;
  FontListMemo::Read(printer, blob, /*limits_magnification=*/false, fonts, alternates);
}

TEST(FontListMemo, KeepsTheListsOfThePrintersReadLastWithinItsBound) {
  FontListMemo::Clear();
  // 64 KiB of padding and 12 bytes of counts: 131,096 bytes a printer, 31 of them within 4 MiB.
  FontMetricsBlob blob = PaddedBlob(64 * 1024);
  const size_t cost = 2 * (64 * 1024 + 12);
  for (int printer = 0; printer < 40; ++printer) ReadFor(OString::FromInt(printer), blob);
  EXPECT_EQ(FontListMemo::CountPrinters(), static_cast<int>(kMostRememberedFontListBytes / cost));
  EXPECT_LE(FontListMemo::GetCost(), kMostRememberedFontListBytes);

  // A list larger than the bound is kept alone while it is the last read.
  FontMetricsBlob large = PaddedBlob(kMostRememberedFontListBytes);
  ReadFor("large", large);
  EXPECT_EQ(FontListMemo::CountPrinters(), 1);
  ReadFor("small", blob);
  EXPECT_EQ(FontListMemo::CountPrinters(), 1);

  FontListMemo::Clear();
  EXPECT_EQ(FontListMemo::CountPrinters(), 0);
}

}  // namespace
}  // namespace kestrun
