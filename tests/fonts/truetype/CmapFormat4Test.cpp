#include "fonts/truetype/CmapFormat4.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

// A table with a Unicode record that points nowhere, and then a symbol record for three segments.
std::vector<uint16_t> SampleWords() {
  return {0,      2,                           // two records
          3,      1,   0,      9999,           //
          3,      0,   0,      20,             //
          4,      46,  0,      6,    0, 0, 0,  // format, length, language, 2 * segments
          'C',    'c', 0xFFFF, 0,              // end codes
          'A',    'a', 0xFFFF,                 // start codes
          0xFFC9, 100, 1,                      // deltas: 'A' is glyph 10
          0,      4,   0,                      // range offsets
          7,      0,   5};                     // the glyphs of 'a' to 'c', less the delta
}
constexpr size_t kFormatWord = 10;
constexpr size_t kLengthWord = 11;
constexpr size_t kSegmentCountWord = 13;
constexpr size_t kSecondRangeOffsetWord = 28;

Bytes SampleTable(size_t changed_word = 0, uint16_t value = 0) {
  std::vector<uint16_t> words = SampleWords();
  words[changed_word] = value;
  Bytes table;
  for (const uint16_t word : words) table.insert(table.end(), {uint8_t(word >> 8), uint8_t(word)});
  return table;
}

TEST(CmapFormat4, MapsGlyphsBackThroughTheLastWindowsSubtable) {
  const auto map = CmapFormat4::FromCmapTable(SampleTable());
  ASSERT_TRUE(map);
  EXPECT_EQ(map->GlyphIndexToChar(10), u'A');
  EXPECT_EQ(map->GlyphIndexToChar(12), u'C');
  EXPECT_EQ(map->GlyphIndexToChar(107), u'a');
  EXPECT_EQ(map->GlyphIndexToChar(105), u'c');
  EXPECT_EQ(map->GlyphIndexToChar(100), CmapFormat4::kNoCharacter);
  EXPECT_EQ(map->GlyphIndexToChar(13), CmapFormat4::kNoCharacter);
}

TEST(CmapFormat4, DoesNotTrustTheFont) {
  EXPECT_FALSE(CmapFormat4::FromCmapTable(SampleTable(kFormatWord, 6)));
  EXPECT_FALSE(CmapFormat4::FromCmapTable(SampleTable(kLengthWord, 12)));
  EXPECT_FALSE(CmapFormat4::FromCmapTable(SampleTable(kSegmentCountWord, 8)));
  for (Bytes table = SampleTable(); !table.empty();) {
    table.pop_back();
    EXPECT_FALSE(CmapFormat4::FromCmapTable(table)) << table.size();
  }

  const auto map = CmapFormat4::FromCmapTable(SampleTable(kSecondRangeOffsetWord, 0xFFFF));
  ASSERT_TRUE(map);
  EXPECT_EQ(map->GlyphIndexToChar(107), CmapFormat4::kNoCharacter);
  EXPECT_EQ(map->GlyphIndexToChar(11), u'B');
}

}  // namespace
}  // namespace kestrun
