/*
 * Calls the driver's escape entry with short, missing and miscounted buffers, and expects an
 * answer of 0 with nothing written wherever the sizes do not fit.
 */
#include "tests/gdi/support/DriverTest.h"

namespace kestrun {
namespace {

class EscapeEntry : public DriverTest {};

TEST_F(EscapeEntry, SupportIsAnsweredForTheDevicesCodesAndTheEntrysOwn) {
  for (const uint16_t code : {8, 19, 11016, 19902}) {
    EXPECT_EQ(Dc().Escape(QUERYESCSUPPORT, BytesOf(code)), 1) << code;
  }
  EXPECT_EQ(Dc().Escape(QUERYESCSUPPORT, BytesOf(uint16_t{11003})), 0);
  EXPECT_EQ(Dc().Escape(11003, BytesOf(uint16_t{19})), 0);
}

TEST_F(EscapeEntry, NothingIsReadOrWrittenBeyondTheBuffers) {
  for (const ULONG code : {QUERYESCSUPPORT, 11016}) {
    EXPECT_EQ(Dc().Escape(code, Bytes{19}), 0);
    EXPECT_EQ(DrvEscape(Surface(), code, 2, nullptr, 0, nullptr), 0U);
  }
  // The first two bytes count the data, low byte first: 3 with two bytes behind it is refused,
  // while 2 is sent and answered.
  EXPECT_EQ(Page().Escape(PASSTHROUGH, Bytes{3, 0, 'a', 'b'}), 0);
  EXPECT_EQ(Page().Escape(PASSTHROUGH, Bytes{2, 0, 'a', 'b'}), 2);

  Bytes capabilities(Dc().Escape(11002));
  ASSERT_GT(capabilities.size(), 16U);
  EXPECT_EQ(Dc().Escape(11002, {}, ByteSpan(capabilities).first(16)), 0);
  EXPECT_EQ(capabilities, Bytes(capabilities.size()));
}

}  // namespace
}  // namespace kestrun
