#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "standin/gdi/fonts/Font.h"
#include "standin/gdi/fonts/Typeface.h"

namespace standin {

// A family of TrueType fonts that the machine has, in a regular and a bold weight.
struct InstalledFamily {
  std::u16string_view name;
  std::string_view file;
  BYTE pitch_and_family;
};

std::span<const InstalledFamily> InstalledFamilies();

// A realised TrueType font. Italics are slanted uprights. A face that is not installed is drawn
// with a family of the same kind but keeps its name, so that any face can play a screen font.
class ScreenFont final : public Font {
 public:
  // Null when the font files are missing.
  static std::unique_ptr<ScreenFont> Realize(const LOGFONTW& request);

  Typeface& typeface() const { return typeface_; }
  ABC Widths(WCHAR character) const;
  LONG Advance(HGLYPH glyph) const { return ScaleX(typeface_.Extent(glyph).advance); }
  Rule Underline() const override;
  Rule StrikeOut() const override;
  std::optional<LONG> TextWidth(std::u16string_view text) override;
  HGLYPH GlyphHandle(WCHAR character) override { return typeface_.GlyphIndex(character); }

 private:
  struct NamedMetrics {
    IFIMETRICS metrics;
    WCHAR name[LF_FACESIZE];
  };

  ScreenFont(Typeface& typeface, std::unique_ptr<NamedMetrics> named, const LOGFONTW& request);
  Rule MakeRule(FWORD height, FWORD thickness) const;
  bool LoadGlyph(HGLYPH handle, CachedGlyph& glyph) override;

  Typeface& typeface_;
  std::unique_ptr<NamedMetrics> named_;
};

}  // namespace standin
