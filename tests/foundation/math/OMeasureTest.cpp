/*
 * Pins down a length held as a 32-bit count of ten-thousandths of a millimetre: how its setters
 * and getters round and saturate, how text is parsed into it and how it is written out. The
 * setters and the parser can be chained into a getter, so a case is one expression compared with
 * an exact number. One inch is 254000 units, and the expected values for inches, points, mils and
 * dots follow from that.
 */
#include "foundation/math/OMeasure.h"

#include <gtest/gtest.h>

#include "tests/foundation/support/Printers.h"

namespace kestrun {
namespace {

TEST(OMeasure, SaturatesFromTheLimitOn) {
  // Saturation starts at the quotient 2147483647 / 10000 = 214748, although 2147480000 units would
  // still fit.
  EXPECT_EQ(OMeasure().SetMillimetres(214747).GetUnits(), 2147470000);
  EXPECT_EQ(OMeasure().SetMillimetres(214748).GetUnits(), INT32_MAX);
  EXPECT_EQ(OMeasure().SetMillimetres(-214748).GetUnits(), INT32_MIN);
  EXPECT_EQ(OMeasure().SetHundredthInches(845465).GetUnits(), 2147481100);
  EXPECT_EQ(OMeasure().SetDots(300 * 8454, 300).GetUnits(), INT32_MAX);
  EXPECT_EQ(OMeasure(5).SetDots(300, 0).GetUnits(), 0);
}

TEST(OMeasure, RoundsToTheNearest) {
  EXPECT_EQ(OMeasure(25).GetMicrometres(), 3);
  EXPECT_EQ(OMeasure(-25).GetMicrometres(), -3);
  EXPECT_EQ(OMeasure().SetDots(-1, 300).GetUnits(), -847);
  EXPECT_EQ(OMeasure().SetTenthMillimetres(1000).GetDots(203), 799);
  EXPECT_EQ(OMeasure::FromMicrometres(100000).GetHundredthInches(), 394);
  EXPECT_EQ(OMeasure().SetMils(1000).GetTenthMillimetres(), 254);
}

// The length starts at 1, so an expected 0 shows that text without a usable length overwrites the
// old value.
void ExpectParsed(std::initializer_list<std::pair<const char*, int32_t>> cases) {
  for (const auto& [text, units] : cases)
    EXPECT_EQ(OMeasure(1).Parse(text).GetUnits(), units) << text;
}

TEST(OMeasure, ReadsANumberWithAUnit) {
  // The text after the number need only begin with a unit, in either case. Digits past the third
  // decimal are dropped: 1.2345 mm gives 1.234 * 10000 = 12340.
  ExpectParsed({
      {"1 in", 254000},
      {" 0.5INCHES ", 127000},
      {"2 india", 508000},
      {"2.54 cm", 254000},
      {"+3\tcm", 300000},
      {"-0.25 mm", -2500},
      {"-.5mm", -5000},
      {"1.2345 mm", 12340},
      {"1.2.9mm", 12000},
      {"1.2-9mm", 12000},
      {"1.5 mils", 254},
      {"72 pt", 254000},
      {"1 Points", 3528},
      {"0.5pts", 1764},
      {"12", 0},
      {"mm", 0},
      {"12 m", 0},
      {"1e3mm", 0},
      {"", 0},
  });
}

TEST(OMeasure, ALengthOutOfRangeSaturatesByItsSign) {
  // 4294968.0 mm is 42949680000 units, which cut to 32 bits would pass for a length of 7040.
  ExpectParsed({
      {"4294968.0mm", INT32_MAX},
      {"300000000cm", INT32_MAX},
      {"-300000000cm", INT32_MIN},
      {"700000.0pt", INT32_MAX},
      {"-700000.0pt", INT32_MIN},
      {"608688pt", INT32_MAX},
      {"8454in", INT32_MAX},
      {"-99999999999999999999.9in", INT32_MIN},
      {"21475cm", INT32_MAX},
      {"8453in", 2147062000},
      {"21474cm", 2147400000},
      {"608687pt", 2147312472},
      {"608700.0pt", 2147358333},
  });
}

TEST(OMeasure, PointsWithDecimalsReachTheLargestLength) {
  // 608735.522 pt is 2147483647.06 units and reaches INT32_MAX by rounding; .523 lies past it and
  // saturates.
  ExpectParsed({
      {"608735.520pt", 2147483640},
      {"-608735.520pt", -2147483640},
      {"608735.521pt", 2147483644},
      {"608735.522pt", INT32_MAX},
      {"608735.523pt", INT32_MAX},
      {"-608735.523pt", INT32_MIN},
  });
}

TEST(OMeasure, WritesItselfInAFormat) {
  // The digit after the dot asks for that many decimals, of which at most 6 are written. Rounding
  // carries into the whole part: 9.996 mm becomes 10.0.
  const struct {
    int32_t units;
    const char* format;
    const char* text;
  } cases[] = {
      {127000, "0.1 mm", "12.7 mm"},
      {-5, "0.1 mm", "-0.0 mm"},
      {127000, ".2 in", ".50 in"},
      {256540, ".2 Inch", "1.01 Inch"},
      {4999, ".0 mm", "0 mm"},
      {99960, "0.1 mm", "10.0 mm"},
      {127000, "0.1 pt", "36.0 pt"},
      {1, "0.9 cm", "0.000010 cm"},
      {INT32_MIN, "0.6 mm", "-214748.364800 mm"},
      {1, "0.1", ""},
      {1, "0.1 ft", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(OMeasure(c.units).ToString(c.format), c.text);
}

}  // namespace
}  // namespace kestrun
