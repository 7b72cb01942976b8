#pragma once

#include <optional>
#include <vector>

#include "foundation/containers/Bytes.h"
#include "platform/Types.h"

namespace kestrun {

// The Windows character map of a TrueType font: a format 4 subtable of its 'cmap' table, read
// backwards, from glyphs to characters.
class CmapFormat4 {
 public:
  static constexpr WCHAR kNoCharacter = 0xFFFF;

  // Takes the last Unicode or symbol subtable for Windows. Nothing when there is none, or when it
  // has another format or is too short for its arrays.
  static std::optional<CmapFormat4> FromCmapTable(ByteView table);

  // The first character that the glyph stands for, or kNoCharacter.
  WCHAR GlyphIndexToChar(uint16_t glyph) const;

 private:
  enum class SegmentArray { EndCode, StartCode, IdDelta, IdRangeOffset, GlyphIndex };
  static constexpr size_t kGlyphCount = 0x10000;
  // A sound font's segments read each entry of the glyph array once, for one character each.
  static constexpr size_t kMostEntriesReadAtOnce = 4 * kGlyphCount;

  // The entries of the glyph array that a segment with a range offset reads.
  struct Window {
    size_t first = 0;
    size_t count = 0;
  };
  Window GetWindow(size_t segment) const;

  // Most fonts are answered for every glyph at once. A font whose segments read the glyph array
  // over and over instead has its glyph array indexed by value, and each glyph is looked for with a
  // binary search in each segment.
  void BuildAnswers();
  void AnswerDeltaSegment(size_t segment);
  void AnswerRangeSegment(size_t segment);
  // The glyph's answer, unless an earlier segment or character gave it one.
  void Answer(uint16_t glyph, uint32_t character);
  void IndexValues();
  WCHAR Search(uint16_t glyph) const;
  size_t IndexOf(SegmentArray array, size_t segment) const;

  std::vector<uint16_t> words_;
  size_t segment_count_ = 0;
  std::vector<WCHAR> characters_;  // By glyph index; empty when each glyph is searched for.
  std::vector<bool> answered_;
  // For each glyph, a glyph at or after it that may be unanswered; kGlyphCount past the last.
  std::vector<uint32_t> unanswered_from_;
  // The places of the words of each value, ascending: those of value v from value_starts_[v].
  std::vector<uint32_t> value_starts_;
  std::vector<uint32_t> places_;
};

}  // namespace kestrun
