#include "fonts/truetype/CmapFormat4.h"

#include "foundation/containers/ByteReader.h"

namespace kestrun {
namespace {

struct BigEndianWord {
  uint8_t high;
  uint8_t low;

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
  if (map.words_.size() < map.IndexOf(SegmentArray::GlyphIndex, 0)) return std::nullopt;
  return map;
}

WCHAR CmapFormat4::GlyphIndexToChar(uint16_t glyph) const {
  for (size_t segment = 0; segment < segment_count_; ++segment) {
    if (const std::optional<WCHAR> character = FindInSegment(segment, glyph)) return *character;
  }
  return kNoCharacter;
}

size_t CmapFormat4::IndexOf(SegmentArray array, size_t segment) const {
  constexpr size_t kHeaderWords = sizeof(SubtableHeader) / sizeof(uint16_t);
  const size_t reserved_words = array == SegmentArray::EndCode ? 0 : 1;
  return kHeaderWords + reserved_words + static_cast<size_t>(array) * segment_count_ + segment;
}

std::optional<WCHAR> CmapFormat4::FindInSegment(size_t segment, uint16_t glyph) const {
  const uint32_t start = words_[IndexOf(SegmentArray::StartCode, segment)];
  const uint32_t end = words_[IndexOf(SegmentArray::EndCode, segment)];
  const size_t range_index = IndexOf(SegmentArray::IdRangeOffset, segment);
  const auto wanted =
      static_cast<uint16_t>(glyph - words_[IndexOf(SegmentArray::IdDelta, segment)]);
  if (words_[range_index] == 0) {
    if (wanted < start || wanted > end) return std::nullopt;
    return static_cast<WCHAR>(wanted);
  }

  // An entry of 0 stands for a character without a glyph.
  if (wanted == 0) return std::nullopt;
  size_t entry = range_index + words_[range_index] / 2;
  for (uint32_t character = start; character <= end && entry < words_.size(); ++character) {
    if (words_[entry++] == wanted) return static_cast<WCHAR>(character);
  }
  return std::nullopt;
}

}  // namespace kestrun
