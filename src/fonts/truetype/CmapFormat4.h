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

  size_t IndexOf(SegmentArray array, size_t segment) const;
  std::optional<WCHAR> FindInSegment(size_t segment, uint16_t glyph) const;

  std::vector<uint16_t> words_;
  size_t segment_count_ = 0;
};

}  // namespace kestrun
