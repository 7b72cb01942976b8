/*
 * Chooses one of a printer driver's own fonts for a LOGFONTW and answers glyph and width questions
 * about it. Match ranks the faces of the requested name, and Realize builds the font object for
 * the winner and fetches its glyph set and extents. Later calls map characters through that glyph
 * set and pass the resulting handles back to the driver.
 */
#include "standin/gdi/printing/DeviceFont.h"

#include <cmath>
#include <tuple>

#include "standin/kernel/Unicode.h"

namespace standin {
namespace {

constexpr LONG kQuarterTurn = 900;

bool IsBitmap(const IFIMETRICS& face) { return (face.flInfo & FM_INFO_TECH_BITMAP) != 0; }

// The optional list lies dpCharSets bytes from the start of the structure and ends with
// DEFAULT_CHARSET. That value is answered by the first line, so the last comparison holds only for
// a real find.
bool HasCharset(const IFIMETRICS& face, BYTE charset) {
  if (charset == DEFAULT_CHARSET || charset == face.jWinCharSet) return true;
  if (face.dpCharSets == 0) return false;
  const BYTE* listed = reinterpret_cast<const BYTE*>(&face) + face.dpCharSets;
  while (*listed != DEFAULT_CHARSET && *listed != charset) ++listed;
  return *listed == charset;
}

// What is amiss with a face, the gravest first.
auto Penalty(const IFIMETRICS& face, const LOGFONTW& request) {
  // Only a bitmap face can miss the size, as it cannot be scaled.
  const LONG size_off =
      IsBitmap(face) ? std::abs(Font::Size::Requested(request, face).em - face.fwdUnitsPerEm) : 0;
  const int64_t weight = request.lfWeight == FW_DONTCARE ? FW_NORMAL : request.lfWeight;
  const bool italic = (face.fsSelection & FM_SEL_ITALIC) != 0;
  // Tuples compare from the left and false sorts before true, so a face with the right charset
  // beats one that is merely closer in weight. For weight 700, a face of 900 is off by 200 and
  // beats one of 400.
  return std::tuple(!HasCharset(face, request.lfCharSet), size_off,
                    italic != (request.lfItalic != 0), std::abs(face.usWinWeight - weight));
}

Font::Size SizeFor(const IFIMETRICS& face, LOGFONTW request) {
  // A negative height asks for the em height, not the cell height. The request is a copy, so the
  // caller's stays as it was.
  if (IsBitmap(face)) request.lfHeight = -face.fwdUnitsPerEm;
  if (IsBitmap(face) || (face.flInfo & FM_INFO_ISOTROPIC_SCALING_ONLY) != 0) request.lfWidth = 0;
  if ((face.flInfo & FM_INFO_ARB_XFORMS) == 0) {
    // Escapement is in tenths of a degree: 500 rounds to one quarter and gives 900, while 3500
    // rounds to four, which the remainder turns into 0.
    const auto quarters = std::lround(1.0 * request.lfEscapement / kQuarterTurn) % 4;
    request.lfEscapement = static_cast<LONG>(quarters) * kQuarterTurn;
  }
  return Font::Size::Requested(request, face);
}

}  // namespace

ULONG DeviceFont::Match(std::span<IFIMETRICS* const> faces, const LOGFONTW& request) {
  ULONG best = 0;
  for (ULONG number = 1; number <= faces.size(); ++number) {
    const IFIMETRICS* face = faces[number - 1];
    if (!face || !EqualNoCase(FamilyName(*face).substr(0, LF_FACESIZE - 1), FaceName(request))) {
      continue;
    }
    // The strict comparison lets the earlier face win a tie.
    if (best == 0 || Penalty(*face, request) < Penalty(*faces[best - 1], request)) best = number;
  }
  return best;
}

std::unique_ptr<DeviceFont> DeviceFont::Realize(const DriverModule::EntryPoints& driver,
                                                DHPDEV pdev, ULONG face, IFIMETRICS* metrics,
                                                const LOGFONTW& request) {
  std::unique_ptr<DeviceFont> font(
      new DeviceFont(driver, pdev, metrics, SizeFor(*metrics, request)));
  // The driver receives this object in the query below, so the face number has to be in place
  // before it.
  font->iFace = face;
  ULONG_PTR id = 0;
  const auto* glyphs =
      static_cast<const FD_GLYPHSET*>(driver.QueryFontTree(pdev, 0, face, QFT_GLYPHSET, &id));
  if (!glyphs || driver.QueryFontData(pdev, font.get(), QFD_MAXEXTENTS, 0, nullptr, &font->extents_,
                                      sizeof font->extents_) < 0) {
    return nullptr;
  }
  // A view of the driver's array, not a copy.
  font->runs_ = {&glyphs->awcrun[0], glyphs->cRuns};
  return font;
}

HGLYPH DeviceFont::GlyphHandle(WCHAR character) {
  for (const WCRUN& run : runs_) {
    if (character < run.wcLow || character - run.wcLow >= run.cGlyphs) continue;
    // Without a handle table the character code is itself the handle. In a run from 0x20, 'A'
    // (0x41) takes entry 33.
    return run.phg ? run.phg[character - run.wcLow] : character;
  }
  return metrics().wcDefaultChar;
}

std::optional<LONG> DeviceFont::TextWidth(std::u16string_view text) {
  std::vector<HGLYPH> handles;
  for (const WCHAR character : text) handles.push_back(GlyphHandle(character));
  std::vector<USHORT> widths(handles.size());
  // DDI_ERROR is not zero either, so only TRUE counts as success.
  if (driver_.QueryAdvanceWidths(pdev_, this, QAW_GETWIDTHS, handles.data(), widths.data(),
                                 static_cast<ULONG>(handles.size())) != TRUE) {
    return std::nullopt;
  }
  LONG total = 0;
  // Each advance is rounded to a whole pixel before it is added, so two glyphs of 6.5 pixels make
  // 14, not 13.
  for (const USHORT width : widths) total += (width + kFixOne / 2) / kFixOne;
  return total;
}

bool DeviceFont::LoadGlyph(HGLYPH handle, CachedGlyph& glyph) {
  return driver_.QueryFontData(pdev_, this, QFD_GLYPHANDBITMAP, handle, &glyph.data, nullptr, 0) >=
         0;
}

}  // namespace standin
