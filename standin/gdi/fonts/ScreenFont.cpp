/*
 * Matches a font request to one of a few font files and realises it. Realize picks a family, opens
 * its typeface and builds a private copy of the metrics with the requested name, character set and
 * slant; the base class then scales from that copy. Typefaces are opened once and shared by the
 * fonts that use them, while sizes, angles and glyph bitmaps belong to each ScreenFont.
 */
#include "standin/gdi/fonts/ScreenFont.h"

#include <algorithm>
#include <map>

#include "standin/gdi/Rectangles.h"
#include "standin/kernel/Unicode.h"

namespace standin {
namespace {

constexpr InstalledFamily kSans{u"DejaVu Sans", "DejaVuSans", FF_SWISS | VARIABLE_PITCH};
constexpr InstalledFamily kSerif{u"DejaVu Serif", "DejaVuSerif", FF_ROMAN | VARIABLE_PITCH};
constexpr InstalledFamily kMono{u"DejaVu Sans Mono", "DejaVuSansMono", FF_MODERN | FIXED_PITCH};

constexpr InstalledFamily kFamilies[] = {
    kSans,
    kSerif,
    kMono,
    {u"Arial", kSans.file, kSans.pitch_and_family},
    {u"Courier New", kMono.file, kMono.pitch_and_family},
    // Programs count on this face for Hebrew and Arabic, which the serif file lacks.
    {u"Times New Roman", kSans.file, kSerif.pitch_and_family},
};

constexpr LONG kItalicAngle = -113;  // In tenths of a degree.

const InstalledFamily& MatchFamily(const LOGFONTW& request) {
  for (const InstalledFamily& family : kFamilies) {
    if (EqualNoCase(family.name, FaceName(request))) return family;
  }
  // Pitch is weighed before family, so a fixed-pitch request gets the monospaced face even if it
  // also asks for roman.
  if ((request.lfPitchAndFamily & FIXED_PITCH) != 0) return kMono;
  return (request.lfPitchAndFamily & kFamilyBits) == FF_ROMAN ? kSerif : kSans;
}

Typeface* OpenTypeface(const InstalledFamily& family, bool bold) {
  static std::mutex mutex;
  // Entries are never removed, so the plain references that fonts hold stay good until the program
  // ends. A failed open leaves null and is tried again on the next request.
  static std::map<std::pair<std::string_view, bool>, std::unique_ptr<Typeface>> opened;
  const std::lock_guard lock(mutex);
  std::unique_ptr<Typeface>& typeface = opened[{family.file, bold}];
  if (!typeface) {
    typeface = Typeface::Open(STANDIN_FONT_FOLDER "/" + std::string(family.file) +
                              (bold ? "-Bold.ttf" : ".ttf"));
  }
  return typeface.get();
}

}  // namespace

std::span<const InstalledFamily> InstalledFamilies() { return kFamilies; }

std::unique_ptr<ScreenFont> ScreenFont::Realize(const LOGFONTW& request) {
  const InstalledFamily& family = MatchFamily(request);
  Typeface* typeface = OpenTypeface(family, request.lfWeight >= FW_SEMIBOLD);
  if (!typeface) return nullptr;

  auto named = std::make_unique<NamedMetrics>();
  (FaceName(request).empty() ? family.name : FaceName(request)).copy(named->name, LF_FACESIZE - 1);
  IFIMETRICS& metrics = named->metrics = typeface->metrics();
  metrics.cjThis = sizeof(NamedMetrics);
  // Offsets count from the metrics, which lead the NamedMetrics block; FamilyName relies on this.
  metrics.dpwszFamilyName = metrics.dpwszFaceName = metrics.dpwszUniqueName =
      offsetof(NamedMetrics, name);
  metrics.dpwszStyleName = sizeof(NamedMetrics) - sizeof(WCHAR);  // The name's last NUL.
  metrics.jWinPitchAndFamily = family.pitch_and_family;
  if (std::ranges::count(typeface->charsets(), request.lfCharSet) != 0) {
    metrics.jWinCharSet = request.lfCharSet;
  }
  if (request.lfItalic) {
    metrics.fsSelection |= FM_SEL_ITALIC;
    metrics.lItalicAngle = kItalicAngle;
  }
  return std::unique_ptr<ScreenFont>(new ScreenFont(*typeface, std::move(named), request));
}

// The base class is set up first, so it reads the metrics before named_ takes them over. Moving
// the pointer leaves the block where it is, and the base's pointer into it stays valid.
ScreenFont::ScreenFont(Typeface& typeface, std::unique_ptr<NamedMetrics> named,
                       const LOGFONTW& request)
    : Font(FO_TYPE_TRUETYPE, &named->metrics, Size::Requested(request, named->metrics)),
      typeface_(typeface),
      named_(std::move(named)) {}

ABC ScreenFont::Widths(WCHAR character) const {
  const Typeface::GlyphExtent extent = typeface_.Extent(typeface_.GlyphIndex(character));
  const LONG before = ScaleX(extent.left);
  const LONG ink = ScaleX(extent.width);
  // The last width is what remains, so the three add up to the rounded advance: a left of 1.6, ink
  // of 9.7 and an advance of 12.4 pixels give 2, 10 and 0.
  return {before, static_cast<UINT>(ink), ScaleX(extent.advance) - before - ink};
}

Font::Rule ScreenFont::Underline() const {
  return MakeRule(metrics().fwdUnderscorePosition, metrics().fwdUnderscoreSize);
}

Font::Rule ScreenFont::StrikeOut() const {
  return MakeRule(metrics().fwdStrikeoutPosition, metrics().fwdStrikeoutSize);
}

Font::Rule ScreenFont::MakeRule(FWORD height, FWORD thickness) const {
  // Only turns, since ScaleY has already given pixels. Font heights grow upwards and device y
  // downwards, hence the minus sign below.
  const Transform turn = Transform::ScaleAndTurn(1, 1, escapement());
  return {turn.ApplyRounded(0, -ScaleY(height)),
          turn.ApplyRounded(0, std::max(ScaleY(thickness), 1))};
}

std::optional<LONG> ScreenFont::TextWidth(std::u16string_view text) {
  LONG width = 0;
  for (const WCHAR character : text) width += Advance(GlyphHandle(character));
  return width;
}

bool ScreenFont::LoadGlyph(HGLYPH handle, CachedGlyph& glyph) {
  glyph.bits = typeface_.Render(handle, transform().matrix(), metrics().lItalicAngle != 0);
  // A blank glyph still has its header, so empty bytes mean failure.
  if (glyph.bits.empty()) return false;
  const Typeface::GlyphExtent extent = typeface_.Extent(handle);
  const auto& bits = *reinterpret_cast<const GLYPHBITS*>(glyph.bits.data());
  // In 28.4 fixed point, 12 pixels are stored as 192. These measures run along the unturned
  // baseline, while rclInk bounds the turned bitmap.
  glyph.data.fxD = ScaleX(extent.advance) * kFixOne;
  glyph.data.fxA = ScaleX(extent.left) * kFixOne;
  glyph.data.fxAB = ScaleX(extent.left + extent.width) * kFixOne;
  glyph.data.rclInk = RectAt(bits.ptlOrigin, bits.sizlBitmap);
  return true;
}

}  // namespace standin
