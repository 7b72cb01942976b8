#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/DdiTypes.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace standin {

// One TrueType file, read through FreeType. All threads share it.
class Typeface {
 public:
  // A glyph's horizontal measures in font units.
  struct GlyphExtent {
    LONG advance;
    LONG left;
    LONG width;
  };

  // Null when the file is no usable font.
  static std::unique_ptr<Typeface> Open(const std::string& path);
  ~Typeface();

  // In font units and without names.
  const IFIMETRICS& metrics() const { return metrics_; }
  const std::vector<BYTE>& charsets() const { return charsets_; }

  // 0, the missing-character glyph, for a character that the font lacks.
  HGLYPH GlyphIndex(WCHAR character);
  GlyphExtent Extent(HGLYPH glyph);
  // The bytes of a GLYPHBITS; empty when the glyph cannot be drawn at that size.
  std::vector<uint8_t> Render(HGLYPH glyph, const XFORML& to_device, bool slanted);
  // A table by its big-endian tag, or the whole file for tag 0; null when there is none.
  const std::vector<uint8_t>* Table(uint32_t tag);

 private:
  Typeface() = default;
  bool ReadMetrics();

  std::mutex mutex_;
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  IFIMETRICS metrics_{};
  std::vector<BYTE> charsets_;
  std::unordered_map<HGLYPH, GlyphExtent> extents_;
  std::unordered_map<uint32_t, std::vector<uint8_t>> tables_;
};

}  // namespace standin
