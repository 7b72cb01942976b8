#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "standin/gdi/fonts/Font.h"

namespace standin {

// A STROBJ: a line of glyphs laid out along a font's baseline.
class GlyphString : public STROBJ {
 public:
  // Longer strings have no `pgp` and are enumerated in several batches.
  static constexpr size_t kBatchSize = 64;

  GlyphString() : STROBJ{} {}
  GlyphString(const GlyphString&) = delete;
  GlyphString& operator=(const GlyphString&) = delete;

  // Begins the baseline at `start`. `advances`, where there are any, replace the glyphs' own.
  // False when the font cannot supply a glyph.
  bool Layout(Font& font, POINTL start, std::u16string_view text, bool glyph_indices = false,
              std::span<const INT> advances = {});

  // The ends of the baseline.
  POINTL start() const { return start_; }
  POINTL end() const { return end_; }
  // The cells and all ink that reaches out of them.
  const RECTL& bounds() const { return bounds_; }

  void StartEnumeration() { next_ = 0; }
  // False with the last batch.
  bool Enumerate(ULONG& count, GLYPHPOS*& positions);

 private:
  void Measure(const Font& font, const Transform& turn, POINTL start, int64_t length);

  std::vector<WCHAR> text_;
  std::vector<GLYPHPOS> positions_;
  POINTL start_{};
  POINTL end_{};
  RECTL bounds_{};
  size_t next_ = 0;
};

}  // namespace standin
