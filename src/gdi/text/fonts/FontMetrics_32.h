#pragma once

#include <array>
#include <memory>
#include <vector>

#include "foundation/containers/Bytes.h"
#include "gdi/text/fonts/DeviceIfiMetrics.h"

namespace kestrun {

class FontMetrics;

// One device font as GDI sees it: its IFIMETRICS, its glyph set and its character widths. It serves
// one entry of the font list, or several that differ only in character set; it owns none of them.
class FontMetrics_32 {
 public:
  explicit FontMetrics_32(FontMetrics& font);
  FontMetrics_32(const FontMetrics_32&) = delete;
  FontMetrics_32& operator=(const FontMetrics_32&) = delete;

  // Adds the same font in another character set.
  void AddFontMetrics(FontMetrics& font);

  // The first member, which is the ANSI one if there is one.
  FontMetrics& GetFontMetrics() const { return *members_.front(); }
  // GDI keeps these two pointers for as long as the PDEV lives.
  IFIMETRICS* GetIfiMetrics() { return &ifi_.metrics; }
  // Null when the engine cannot compute it.
  FD_GLYPHSET* GetGlyphSet();
  // In font units, which are dots at the font's design size.
  int32_t GetCharWidth(WCHAR character);

 private:
  static constexpr size_t kPageSize = 256;
  // Widths by a character's low byte; 0 until measured.
  using WidthPage = std::array<uint16_t, kPageSize>;

  bool IsUnicode() const;
  void WriteCharsetList();
  uint16_t& GetCachedWidth(WCHAR character);
  int32_t MeasureCharacter(WCHAR character) const;

  std::vector<FontMetrics*> members_;
  DeviceIfiMetrics ifi_;
  std::vector<std::unique_ptr<WidthPage>> width_pages_;  // by the high byte
  Bytes glyph_set_;
};

}  // namespace kestrun
