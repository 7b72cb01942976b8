#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "foundation/containers/Bytes.h"
#include "gdi/text/fonts/DeviceIfiMetrics.h"

namespace kestrun {

class FontMetrics;

// One device font as GDI sees it: its IFIMETRICS, its glyph set and its character widths. It serves
// one entry of the font list, or several that differ only in character set; it owns none of them.
class FontMetrics_32 {
 public:
  // Sets the font to its design size.
  explicit FontMetrics_32(FontMetrics& font);
  FontMetrics_32(const FontMetrics_32&) = delete;
  FontMetrics_32& operator=(const FontMetrics_32&) = delete;
  // Only while the table of device fonts is built: GDI holds pointers into the record later.
  FontMetrics_32(FontMetrics_32&&) noexcept = default;
  FontMetrics_32& operator=(FontMetrics_32&&) = delete;

  // Adds the same font in another character set.
  void AddFontMetrics(FontMetrics& font);

  // The first member, which is the ANSI one if there is one.
  FontMetrics& GetFontMetrics() const { return *first_member_; }
  // GDI keeps these two pointers for as long as the PDEV lives.
  const IFIMETRICS* GetIfiMetrics() { return &GetDescription().metrics; }
  // Null when the engine cannot compute it.
  FD_GLYPHSET* GetGlyphSet();
  // In font units, which are dots at the font's design size.
  int32_t GetCharWidth(WCHAR character);

 private:
  static constexpr size_t kPageSize = 256;
  // Widths by a character's low byte; 0 until measured.
  using WidthPage = std::array<uint16_t, kPageSize>;

  // Made when first asked for: a PDEV that prints no text never needs one.
  const DeviceIfiMetrics& GetDescription();
  std::span<FontMetrics* const> GetMembers() const;
  bool IsUnicode();
  void WriteCharsetList();
  uint16_t& GetCachedWidth(WCHAR character);
  int32_t MeasureCharacter(WCHAR character) const;

  FontMetrics* described_font_;  // the one that the record was made for
  FontMetrics* first_member_;
  // Empty while there is only the first member, as for most fonts.
  std::vector<FontMetrics*> members_;
  // Shared with the records of equal fonts; null until GDI asks.
  std::shared_ptr<const DeviceIfiMetrics> description_;
  // The description of a font of several character sets, which lists them.
  std::unique_ptr<DeviceIfiMetrics> listed_;
  std::vector<std::unique_ptr<WidthPage>> width_pages_;  // by the high byte
  Bytes glyph_set_;
};

}  // namespace kestrun
