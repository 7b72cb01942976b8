#include "fonts/truetype/CmapFormat4.h"

#include <gtest/gtest.h>

#include <random>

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
  EXPECT_EQ(map->GlyphIndexToChar(0xFFFF), CmapFormat4::kNoCharacter);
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

// The answer by the rules: segment by segment, each character in turn, the first one whose glyph
// is the one asked for. An entry of 0 in the glyph array stands for no glyph. `words` is the
// subtable.
WCHAR WalkSegments(const std::vector<uint16_t>& words, uint16_t glyph) {
  const size_t segments = words[3] / 2;
  const auto word = [&](size_t array, size_t segment) {
    return words[7 + (array == 0 ? 0 : 1) + array * segments + segment];
  };
  for (size_t segment = 0; segment < segments; ++segment) {
    const uint32_t start = word(1, segment);
    const uint16_t delta = word(2, segment);
    const size_t glyphs = 8 + 3 * segments + segment + word(3, segment) / 2;
    for (uint32_t character = start; character <= word(0, segment); ++character) {
      if (word(3, segment) == 0) {
        if ((character + delta) % 0x10000 == glyph) return static_cast<WCHAR>(character);
        continue;
      }
      const size_t entry = glyphs + (character - start);
      if (entry >= words.size()) break;
      if (words[entry] != 0 && (words[entry] + delta) % 0x10000 == glyph) {
        return static_cast<WCHAR>(character);
      }
    }
  }
  return CmapFormat4::kNoCharacter;
}

// Segments that overlap, wrap past the last glyph, run backwards and point anywhere.
struct Shape {
  uint32_t segments;
  uint32_t glyph_words;
  uint32_t span;  // Of a segment's characters.
  bool all_ranges = false;
};

std::vector<uint16_t> RandomSubtable(std::mt19937& random, Shape shape) {
  const auto below = [&random](uint32_t limit) {
    return static_cast<uint16_t>(std::uniform_int_distribution<uint32_t>(0, limit - 1)(random));
  };
  const size_t segments = 1 + below(shape.segments);
  const size_t glyph_words = shape.glyph_words / 2 + below(shape.glyph_words / 2);
  std::vector<uint16_t> words = {4, 0, 0, static_cast<uint16_t>(2 * segments), 0, 0, 0};
  std::vector<uint16_t> starts;
  for (size_t i = 0; i < segments; ++i)
    starts.push_back(below(4) == 0 ? 0xFF00 + below(256) : below(300));
  for (size_t i = 0; i < segments; ++i) {
    words.push_back(below(8) == 0
                        ? static_cast<uint16_t>(starts[i] - 1)
                        : static_cast<uint16_t>(std::min(starts[i] + below(shape.span), 0xFFFF)));
  }
  words.push_back(0);
  words.insert(words.end(), starts.begin(), starts.end());
  for (size_t i = 0; i < segments; ++i) words.push_back(below(3) == 0 ? below(0x10000) : below(50));
  // Offsets reach past the glyph array, or in the second kind only into its first quarter.
  const auto reach =
      static_cast<uint32_t>(shape.all_ranges ? glyph_words / 4 : segments + glyph_words + 20);
  for (size_t i = 0; i < segments; ++i) {
    words.push_back(below(2) == 0 && !shape.all_ranges ? 0
                                                       : static_cast<uint16_t>(2 * below(reach)));
  }
  for (size_t i = 0; i < glyph_words; ++i) words.push_back(below(4) == 0 ? 0 : below(400));
  words[1] = static_cast<uint16_t>(2 * words.size());
  return words;
}

Bytes TableOf(const std::vector<uint16_t>& subtable) {
  std::vector<uint16_t> words = {0, 1, 3, 1, 0, 12};
  words.insert(words.end(), subtable.begin(), subtable.end());
  Bytes table;
  for (const uint16_t word : words) table.insert(table.end(), {uint8_t(word >> 8), uint8_t(word)});
  return table;
}

// How many entries of the glyph array the walk over every character reads.
size_t EntriesRead(const std::vector<uint16_t>& words) {
  const size_t segments = words[3] / 2;
  size_t entries = 0;
  for (size_t segment = 0; segment < segments; ++segment) {
    const size_t offset = words[8 + 3 * segments + segment];
    const size_t first = 8 + 3 * segments + segment + offset / 2;
    const uint16_t start = words[8 + segments + segment];
    const uint16_t end = words[7 + segment];
    if (offset == 0 || start > end || first >= words.size()) continue;
    entries += std::min<size_t>(end - start + 1U, words.size() - first);
  }
  return entries;
}

// Every glyph that the segments can reach lies low, high, or next to a segment's first glyph.
std::vector<uint32_t> GlyphsToTry(const std::vector<uint16_t>& subtable, uint32_t around) {
  std::vector<uint32_t> glyphs;
  for (uint32_t glyph = 0; glyph < around * 4; ++glyph) glyphs.push_back(glyph);
  for (uint32_t glyph = 0x10000 - around; glyph < 0x10000; ++glyph) glyphs.push_back(glyph);
  const size_t segments = subtable[3] / 2;
  for (size_t segment = 0; segment < segments; ++segment) {
    const uint16_t delta = subtable[8 + 2 * segments + segment];
    const uint32_t first = subtable[8 + segments + segment] + delta;
    for (uint32_t offset = 0; offset < around / 4; ++offset) {
      glyphs.push_back((first + offset) % 0x10000);
    }
    // And those of the first entries that a segment with a range offset reads.
    const size_t entries = 8 + 3 * segments + segment + subtable[8 + 3 * segments + segment] / 2;
    const size_t past = entries + subtable[7 + segment] - subtable[8 + segments + segment] + 1U;
    for (const size_t entry : {entries, entries + 1, entries + 2, past - 1, past}) {
      if (entry < subtable.size()) glyphs.push_back((subtable[entry] + delta) % 0x10000U);
    }
  }
  return glyphs;
}

TEST(CmapFormat4, AnswersEachGlyphAsTheWalkOverTheSegmentsDoes) {
  struct Case {
    Shape shape;
    int tables;
    uint32_t around;
  };
  // The second kind of table reads its glyph array many times over, as no sound font does.
  for (const auto& [shape, tables, around] :
       {Case{{24, 400, 80}, 15, 256}, Case{{80, 16000, 12000, true}, 1, 4}}) {
    std::mt19937 random(4);
    for (int table = 0; table < tables; ++table) {
      const std::vector<uint16_t> subtable = RandomSubtable(random, shape);
      if (shape.all_ranges) {
        ASSERT_GT(EntriesRead(subtable), 4U * 0x10000);
      }
      const auto map = CmapFormat4::FromCmapTable(TableOf(subtable));
      ASSERT_TRUE(map);
      for (const uint32_t glyph : GlyphsToTry(subtable, around)) {
        ASSERT_EQ(map->GlyphIndexToChar(static_cast<uint16_t>(glyph)),
                  WalkSegments(subtable, static_cast<uint16_t>(glyph)))
            << shape.segments << ' ' << table << ' ' << glyph;
      }
    }
  }
}

// The rules' answers for every glyph at once: the segments walked in order, each character in
// turn, and a glyph keeps the first character that reaches it. An entry of 0 reaches no glyph, so
// glyph 0xFFFF answers only a character that truly maps to it.
std::vector<WCHAR> WalkEveryCharacter(const std::vector<uint16_t>& words) {
  std::vector<WCHAR> answers(0x10000, CmapFormat4::kNoCharacter);
  std::vector<bool> answered(0x10000, false);
  const size_t segments = words[3] / 2;
  for (size_t segment = 0; segment < segments; ++segment) {
    const uint32_t start = words[8 + segments + segment];
    const uint16_t delta = words[8 + 2 * segments + segment];
    const uint16_t offset = words[8 + 3 * segments + segment];
    const size_t glyphs = 8 + 3 * segments + segment + offset / 2;
    for (uint32_t character = start; character <= words[7 + segment]; ++character) {
      uint32_t glyph = character;
      if (offset != 0) {
        const size_t entry = glyphs + (character - start);
        if (entry >= words.size()) break;
        if (words[entry] == 0) continue;
        glyph = words[entry];
      }
      glyph = (glyph + delta) % 0x10000;
      if (!answered[glyph]) answers[glyph] = static_cast<WCHAR>(character);
      answered[glyph] = true;
    }
  }
  return answers;
}

TEST(CmapFormat4, AnswersEveryGlyphAsTheWalkOverEveryCharacterDoes) {
  // The second kind reads its glyph array many times over, so each glyph is searched for.
  for (const auto& [shape, tables] :
       {std::pair{Shape{40, 600, 400}, 40}, std::pair{Shape{80, 16000, 12000, true}, 2}}) {
    std::mt19937 random(11);
    for (int table = 0; table < tables; ++table) {
      const std::vector<uint16_t> subtable = RandomSubtable(random, shape);
      const auto map = CmapFormat4::FromCmapTable(TableOf(subtable));
      ASSERT_TRUE(map);
      const std::vector<WCHAR> answers = WalkEveryCharacter(subtable);
      for (uint32_t glyph = 0; glyph < 0x10000; ++glyph) {
        ASSERT_EQ(map->GlyphIndexToChar(static_cast<uint16_t>(glyph)), answers[glyph])
            << shape.segments << ' ' << table << ' ' << glyph;
      }
    }
  }
}

// The largest subtable that its 16-bit length allows, cut into segments of three characters each,
// read through the glyph array, and the pages of a long document: every glyph of the font, 128
// times over. A walk over every segment for each glyph would take minutes.
TEST(CmapFormat4, AnswersEveryGlyphOfTheLargestSubtableOfShortSegments) {
  constexpr size_t kSegments = 4680;  // the last one closes the map, as a font's does
  constexpr size_t kSpan = 3;
  constexpr uint16_t kFirstCharacter = 0x100;
  std::vector<uint16_t> words = {4, 0, 0, 2 * kSegments, 0, 0, 0};
  for (size_t s = 0; s + 1 < kSegments; ++s) words.push_back(kFirstCharacter + kSpan * s + 2);
  words.push_back(0xFFFF);
  words.push_back(0);
  for (size_t s = 0; s + 1 < kSegments; ++s) words.push_back(kFirstCharacter + kSpan * s);
  words.push_back(0xFFFF);
  for (size_t s = 0; s + 1 < kSegments; ++s) words.push_back(0);
  words.push_back(1);
  // Each segment's offset leads from its own word to its three entries of the glyph array.
  for (size_t s = 0; s + 1 < kSegments; ++s) words.push_back(2 * (kSegments + 2 * s));
  words.push_back(0);
  for (size_t glyph = 1; glyph <= kSpan * (kSegments - 1); ++glyph) words.push_back(glyph);
  ASSERT_LE(2 * words.size(), 0xFFFFU);
  words[1] = static_cast<uint16_t>(2 * words.size());

  const auto map = CmapFormat4::FromCmapTable(TableOf(words));
  ASSERT_TRUE(map);
  for (int pass = 0; pass < 128; ++pass) {
    for (uint32_t glyph = 0; glyph < 0x10000; ++glyph) {
      const bool mapped = glyph >= 1 && glyph <= kSpan * (kSegments - 1);
      ASSERT_EQ(map->GlyphIndexToChar(static_cast<uint16_t>(glyph)),
                mapped ? kFirstCharacter + glyph - 1 : CmapFormat4::kNoCharacter)
          << glyph;
    }
  }
}

}  // namespace
}  // namespace kestrun
