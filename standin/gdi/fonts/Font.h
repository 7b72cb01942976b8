#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/DdiTypes.h"
#include "standin/gdi/engine/Transform.h"

namespace standin {

// The part of a pitch-and-family byte that is the family.
inline constexpr BYTE kFamilyBits = 0xF0;

// A request for a font whose em is `em` pixels high. The name is cut to what a LOGFONTW holds.
LOGFONTW MakeLogFont(std::u16string_view face, LONG em);
std::u16string_view FaceName(const LOGFONTW& font);
std::u16string_view FamilyName(const IFIMETRICS& metrics);

// A FONTOBJ: one face realised at one size and angle. It serves one thread at a time.
class Font : public FONTOBJ {
 public:
  // How large and at what angle a face is drawn.
  struct Size {
    LONG em = 0;         // In pixels.
    double x_scale = 1;  // Pixels to a font unit along the baseline.
    LONG escapement = 0;

    // What a request asks of a face that can be scaled freely.
    static Size Requested(const LOGFONTW& request, const IFIMETRICS& metrics);
  };

  // A line along a text: how far it lies from the baseline and how thick it is, as device vectors.
  struct Rule {
    POINTL offset;
    POINTL thickness;
  };

  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  virtual ~Font() = default;

  IFIMETRICS& metrics() const { return *metrics_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  LONG escapement() const { return size_.escapement; }

  // Font units as whole pixels, across the baseline and along it.
  LONG ScaleY(LONG units) const;
  LONG ScaleX(LONG units) const;
  TEXTMETRICW TextMetrics() const;

  virtual Rule Underline() const = 0;
  virtual Rule StrikeOut() const = 0;
  // In pixels along the baseline; none when the font's driver does not answer.
  virtual std::optional<LONG> TextWidth(std::u16string_view text) = 0;
  virtual HGLYPH GlyphHandle(WCHAR character) = 0;
  // The glyph's measures and, in a screen font, its bits; null when it cannot be had.
  GLYPHDATA* Glyph(HGLYPH handle);

 protected:
  struct CachedGlyph {
    GLYPHDATA data{};
    std::vector<uint8_t> bits;
  };

  // `metrics` must outlive the font.
  Font(FLONG type, IFIMETRICS* metrics, const Size& size);

  virtual bool LoadGlyph(HGLYPH handle, CachedGlyph& glyph) = 0;

 private:
  IFIMETRICS* metrics_;
  Size size_;
  Transform transform_;
  std::unordered_map<HGLYPH, CachedGlyph> glyphs_;
};

}  // namespace standin
