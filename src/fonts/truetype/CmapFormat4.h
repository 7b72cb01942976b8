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

  // Answers every glyph at once: a font of many segments is asked for thousands of glyphs.
  void BuildAnswers();
  void AnswerDeltaSegment(size_t segment);
  void AnswerRangeSegment(size_t segment);
  // The glyph's answer, unless an earlier segment or character gave it one.
  void Answer(uint16_t glyph, uint32_t character);
  size_t IndexOf(SegmentArray array, size_t segment) const;

  std::vector<uint16_t> words_;
  size_t segment_count_ = 0;
  std::vector<WCHAR> characters_;  // By glyph index.
  std::vector<bool> answered_;
  // For each glyph, a glyph at or after it that may be unanswered; kGlyphCount past the last.
  std::vector<uint32_t> unanswered_from_;
};

}  // namespace kestrun
