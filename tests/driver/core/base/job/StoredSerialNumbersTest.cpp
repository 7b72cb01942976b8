#include "driver/core/base/job/StoredSerialNumbers.h"

#include "tests/driver/core/base/support/DeviceTest.h"

namespace kestrun {
namespace {

TEST(SerialText, CountsInItsTrailingDigits) {
  const struct {
    const char* text;
    int64_t step;
    const char* wrapping;
    const char* expanding;
  } kCases[] = {
      {"A99", 1, "A00", "A100"},   {"1A0958", 47, "1A1005", "1A1005"},
      {"7", 995, "2", "1002"},     {"100", -1, "099", "099"},
      {"A03", -4, "A0", "A0"},     {"ABC", 3, "ABC", "ABC3"},
      {"ABC", -1, "ABC0", "ABC0"}, {"A09", 0, "A09", "A09"},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(AdvanceSerialText(test.text, test.step, false), test.wrapping);
    EXPECT_EQ(AdvanceSerialText(test.text, test.step, true), test.expanding);
  }
}

using StoredSerials = DeviceTest;

TEST_F(StoredSerials, GoOnFromTheirFileAndSetTheQuantity) {
  Device().StartDoc();
  Device().GetApplicationState().serial_substitution = true;
  for (const char* expected : {"S010", "S016"}) {
    Device().GetStoredSerialNumbers().Add(
        {.active = true, .path = "C:\\serial.txt", .text = "", .count = 3});
    EXPECT_EQ(Device().SubstituteSerialNumber("S010", 0), "S010");
    EXPECT_EQ(Device().SubstituteSerialNumber("S010", 2), expected);
    FinishPage();
  }
  EXPECT_EQ(standin::FileContents(u"C:\\serial.txt"), "S022");
  EXPECT_EQ(TakeOutput(), "(start)(setup)[ 1x3][ 1x3]");
}

}  // namespace
}  // namespace kestrun
