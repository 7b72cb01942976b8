/*
 * Turns the character map of a TrueType font around: the table leads from characters to glyphs,
 * and this code finds the character for a glyph. FromCmapTable decodes the subtable into words and
 * adds up how many entries its segments would read. Up to a limit, BuildAnswers works out the
 * character of each glyph in advance; above it, IndexValues sorts the words by value and Search
 * goes through the segments at each query. Both ways must agree: the first segment in table order
 * wins, and within it the lowest character.
 */
#include "fonts/truetype/CmapFormat4.h"

#include <algorithm>
#include <utility>

#include "foundation/containers/ByteReader.h"

namespace kestrun {
namespace {

struct BigEndianWord {
  uint8_t high;
  uint8_t low;

  // The font stores the high byte first: 0x01 and 0x2C give 0x012C, or 300, on a machine of any
  // byte order.
  uint16_t Get() const { return static_cast<uint16_t>(high << 8 | low); }
};

struct TableHeader {
  BigEndianWord version;
  BigEndianWord subtable_count;
};

struct EncodingRecord {
  BigEndianWord platform;
  BigEndianWord encoding;
  BigEndianWord offset_high;
  BigEndianWord offset_low;
};

// These seven words come before the segment arrays, and IndexOf derives its start from their size.
struct SubtableHeader {
  BigEndianWord format;
  BigEndianWord length;
  BigEndianWord language;
  BigEndianWord twice_segment_count;
  BigEndianWord search_hints[3];
};

constexpr uint16_t kWindowsPlatform = 3;
constexpr uint16_t kSymbolEncoding = 0;
constexpr uint16_t kUnicodeEncoding = 1;
constexpr uint16_t kSegmentedFormat = 4;

// The reader is taken by value, so walking through the records leaves the caller's reader where it
// was.
std::optional<size_t> FindWindowsSubtable(ByteReader table) {
  const auto header = table.Read<TableHeader>();
  if (!header) return std::nullopt;
  std::optional<size_t> offset;
  for (int i = 0; i < header->subtable_count.Get(); ++i) {
    const auto record = table.Read<EncodingRecord>();
    if (!record) return std::nullopt;
    const uint16_t encoding = record->encoding.Get();
    if (record->platform.Get() == kWindowsPlatform &&
        (encoding == kUnicodeEncoding || encoding == kSymbolEncoding)) {
      // A later match replaces an earlier one. As the records of a font are sorted by encoding,
      // Unicode wins over symbol when both are there. The offset is stored as two words: 1 and
      // 0x0010 give 0x10010.
      offset = size_t{record->offset_high.Get()} << 16 | record->offset_low.Get();
    }
  }
  return offset;
}

}  // namespace

std::optional<CmapFormat4> CmapFormat4::FromCmapTable(ByteView table) {
  const ByteReader reader(table);
  const std::optional<size_t> offset = FindWindowsSubtable(reader);
  if (!offset) return std::nullopt;
  const auto header = reader.At<SubtableHeader>(*offset);
  if (!header || header->format.Get() != kSegmentedFormat) return std::nullopt;
  const std::optional<ByteView> subtable = reader.BytesAt(*offset, header->length.Get());
  if (!subtable) return std::nullopt;

  CmapFormat4 map;
  map.segment_count_ = header->twice_segment_count.Get() / 2;
  ByteReader words(*subtable);
  while (const auto word = words.Read<BigEndianWord>()) map.words_.push_back(word->Get());
  // The glyph array starts behind the four segment arrays. A subtable that reaches it holds every
  // segment's entries, so the lookups through IndexOf need no further bounds check.
  if (map.words_.size() < map.IndexOf(SegmentArray::GlyphIndex, 0)) return std::nullopt;
  size_t entries_read = 0;
  for (size_t segment = 0; segment < map.segment_count_; ++segment) {
    // Windows of different segments may cover the same words, so this sum can far exceed the size
    // of the table.
    entries_read += map.GetWindow(segment).count;
  }
  if (entries_read <= kMostEntriesReadAtOnce) {
    map.BuildAnswers();
  } else {
    map.IndexValues();
  }
  return map;
}

WCHAR CmapFormat4::GlyphIndexToChar(uint16_t glyph) const {
  // Only one of the two forms is ever built; an empty characters_ means that the sorted index is
  // in place.
  return characters_.empty() ? Search(glyph) : characters_[glyph];
}

CmapFormat4::Window CmapFormat4::GetWindow(size_t segment) const {
  const size_t range_index = IndexOf(SegmentArray::IdRangeOffset, segment);
  const uint32_t start = words_[IndexOf(SegmentArray::StartCode, segment)];
  const uint32_t end = words_[IndexOf(SegmentArray::EndCode, segment)];
  // The stored offset counts bytes from its own word. At word 40 an offset of 8 leads to word 44.
  const size_t first = range_index + words_[range_index] / 2;
  if (words_[range_index] == 0 || start > end || first >= words_.size()) return {};
  // The number of characters, cut off where the table ends. In 32 bits the range 0 to 0xFFFF gives
  // 65536 rather than wrapping to 0.
  return {first, std::min<size_t>(end - start + 1, words_.size() - first)};
}

// A glyph stands for the first character that maps to it, segment by segment in table order.
void CmapFormat4::BuildAnswers() {
  characters_.assign(kGlyphCount, kNoCharacter);
  answered_.assign(kGlyphCount, false);
  unanswered_from_.resize(kGlyphCount + 1);
  // A glyph that points to itself is unanswered. The extra entry at kGlyphCount is never answered,
  // so every chain of links ends there at the latest.
  for (uint32_t glyph = 0; glyph <= kGlyphCount; ++glyph) unanswered_from_[glyph] = glyph;
  for (size_t segment = 0; segment < segment_count_; ++segment) {
    if (words_[IndexOf(SegmentArray::IdRangeOffset, segment)] == 0) {
      AnswerDeltaSegment(segment);
    } else {
      AnswerRangeSegment(segment);
    }
  }
  answered_ = {};
  unanswered_from_ = {};
}

// Its characters map to consecutive glyphs, each to its own, so only the glyphs that are still
// unanswered are visited, and each glyph once in all such segments.
void CmapFormat4::AnswerDeltaSegment(size_t segment) {
  const uint32_t start = words_[IndexOf(SegmentArray::StartCode, segment)];
  const uint32_t end = words_[IndexOf(SegmentArray::EndCode, segment)];
  if (start > end) return;
  const uint16_t delta = words_[IndexOf(SegmentArray::IdDelta, segment)];
  // Follows the links to the next unanswered glyph, then points all links on the way straight to
  // it, so that long answered runs are not walked again. If 5 points to 6, 6 to 7 and 7 to itself,
  // asking for 5 returns 7 and leaves 5 pointing to 7.
  const auto next_unanswered = [this](uint32_t glyph) {
    uint32_t found = glyph;
    while (unanswered_from_[found] != found) found = unanswered_from_[found];
    while (unanswered_from_[glyph] != found) glyph = std::exchange(unanswered_from_[glyph], found);
    return found;
  };
  // The glyphs run from start + delta to end + delta, and may wrap past the last glyph.
  const uint32_t first = (start + delta) % kGlyphCount;
  const uint32_t count = end - start + 1;
  // Characters 0x20 to 0x2F with a delta of 0xFFD8 start at glyph 0xFFF8. Eight fit before the
  // wrap; the other eight, from 0x28, get glyphs 0 to 7.
  const uint32_t before_wrap = std::min<uint32_t>(count, kGlyphCount - first);
  const auto answer_run = [&](uint32_t from, uint32_t to, uint32_t first_character) {
    for (uint32_t glyph = next_unanswered(from); glyph < to; glyph = next_unanswered(glyph)) {
      Answer(static_cast<uint16_t>(glyph), first_character + (glyph - from));
    }
  };
  answer_run(first, first + before_wrap, start);
  answer_run(0, count - before_wrap, start + before_wrap);
}

void CmapFormat4::AnswerRangeSegment(size_t segment) {
  const uint32_t start = words_[IndexOf(SegmentArray::StartCode, segment)];
  const uint16_t delta = words_[IndexOf(SegmentArray::IdDelta, segment)];
  const Window window = GetWindow(segment);
  for (size_t i = 0; i < window.count; ++i) {
    // An entry of 0 stands for a character without a glyph.
    if (const uint16_t value = words_[window.first + i]; value != 0) {
      // The delta is added modulo 65536, hence the cast: an entry of 5 with a delta of 0xFFFE is
      // glyph 3.
      Answer(static_cast<uint16_t>(value + delta), start + static_cast<uint32_t>(i));
    }
  }
}

void CmapFormat4::Answer(uint16_t glyph, uint32_t character) {
  // The first answer stays. Segments come in table order and characters in ascending order, so
  // this is what makes the earliest one win.
  if (answered_[glyph]) return;
  answered_[glyph] = true;
  characters_[glyph] = static_cast<WCHAR>(character);
  unanswered_from_[glyph] = glyph + 1U;
}

// A counting sort of the positions in words_ by the value found there. The positions of value v
// lie in places_ from value_starts_[v] up to value_starts_[v + 1]. For the words 7, 3, 7 places_
// is 1, 0, 2, and value 7 has the range from 1 to 3.
void CmapFormat4::IndexValues() {
  value_starts_.assign(kGlyphCount + 1, 0);
  for (const uint16_t word : words_) ++value_starts_[word + 1U];
  for (size_t value = 1; value <= kGlyphCount; ++value) {
    value_starts_[value] += value_starts_[value - 1];
  }
  places_.resize(words_.size());
  // A copy, since the positions for writing advance while value_starts_ must keep the starts.
  std::vector<uint32_t> next = value_starts_;
  // Going upwards leaves the positions of each value in ascending order, which the binary search
  // in Search relies on.
  for (size_t place = 0; place < words_.size(); ++place) {
    places_[next[words_[place]]++] = static_cast<uint32_t>(place);
  }
}

WCHAR CmapFormat4::Search(uint16_t glyph) const {
  for (size_t segment = 0; segment < segment_count_; ++segment) {
    const uint32_t start = words_[IndexOf(SegmentArray::StartCode, segment)];
    const uint32_t end = words_[IndexOf(SegmentArray::EndCode, segment)];
    // Takes the delta off again, modulo 65536: glyph 3 with a delta of 0xFFFE was stored as 5. In
    // a segment without a range offset the result is the character itself.
    const auto wanted =
        static_cast<uint16_t>(glyph - words_[IndexOf(SegmentArray::IdDelta, segment)]);
    if (words_[IndexOf(SegmentArray::IdRangeOffset, segment)] == 0) {
      if (wanted >= start && wanted <= end) return static_cast<WCHAR>(wanted);
      continue;
    }
    const Window window = GetWindow(segment);
    // An entry of 0 means no glyph, so it must not match even if the delta would lead from it to
    // this glyph.
    if (wanted == 0 || window.count == 0) continue;
    const auto first = places_.begin() + value_starts_[wanted];
    const auto last = places_.begin() + value_starts_[wanted + 1U];
    // The first position of the value at or behind the window's start gives the lowest character,
    // provided that it still lies inside the window.
    const auto found = std::lower_bound(first, last, window.first);
    if (found != last && *found < window.first + window.count) {
      return static_cast<WCHAR>(start + (*found - window.first));
    }
  }
  return kNoCharacter;
}

size_t CmapFormat4::IndexOf(SegmentArray array, size_t segment) const {
  constexpr size_t kHeaderWords = sizeof(SubtableHeader) / sizeof(uint16_t);
  // One reserved word separates the end codes from the other arrays. With 10 segments the end
  // codes start at word 7 and the start codes at 7 + 10 + 1 = 18.
  const size_t reserved_words = array == SegmentArray::EndCode ? 0 : 1;
  return kHeaderWords + reserved_words + static_cast<size_t>(array) * segment_count_ + segment;
}

}  // namespace kestrun
