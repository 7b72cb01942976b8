// What a program can ask about fonts and code pages.
#include <algorithm>
#include <cstring>
#include <set>

#include "platform/Ddi.h"
#include "standin/gdi/DeviceContext.h"
#include "standin/gdi/fonts/ScreenFont.h"
#include "standin/gdi/fonts/VisualOrder.h"
#include "standin/kernel/Unicode.h"

namespace standin {
namespace {

constexpr LONG kEnumeratedEm = 32;
constexpr int kSymbolCharsetPage = 2;

std::shared_ptr<Font> FontOf(HDC dc) {
  DeviceContext* context = DeviceContext::FromHandle(dc);
  return context ? context->SelectedFont() : nullptr;
}

// Null for a font of another kind too, so the queries that need a font file's widths or tables
// fail for it.
std::shared_ptr<ScreenFont> ScreenFontOf(HDC dc) {
  return std::dynamic_pointer_cast<ScreenFont>(FontOf(dc));
}

// One enumeration in progress. The result carries over from one Report to the next, so a 0 from
// the callback ends the styles and families that follow as well.
struct Enumeration {
  BYTE charset;
  FONTENUMPROCW callback;
  LPARAM context;
  int result = 1;

  // Reports one style in each of its character sets that is wanted, until the callback says stop.
  void Report(const InstalledFamily& family, LONG weight, bool italic) {
    ENUMLOGFONTEXW entry{};
    entry.elfLogFont = MakeLogFont(family.name, kEnumeratedEm);
    entry.elfLogFont.lfWeight = weight;
    entry.elfLogFont.lfItalic = italic ? 0xFF : 0;
    entry.elfLogFont.lfPitchAndFamily = family.pitch_and_family;
    family.name.copy(entry.elfFullName, LF_FULLFACESIZE - 1);
    const auto font = result != 0 ? ScreenFont::Realize(entry.elfLogFont) : nullptr;
    if (!font) return;
    TEXTMETRICW metrics = font->TextMetrics();
    for (const BYTE offered : font->typeface().charsets()) {
      if (result == 0 || (charset != DEFAULT_CHARSET && charset != offered)) continue;
      entry.elfLogFont.lfCharSet = metrics.tmCharSet = offered;
      result = callback(&entry.elfLogFont, &metrics, TRUETYPE_FONTTYPE, context);
    }
  }
};

// The characters of a code page's single bytes, as ascending runs.
std::vector<WCRUN> CharacterRuns(int code_page, int first, int count) {
  if (code_page == kSymbolCharsetPage) code_page = CP_SYMBOL;
  // Sorts the characters and drops repeats, so two bytes that map to one character count once.
  std::set<WCHAR> characters;
  for (int code = first; code < first + count; ++code) {
    const char byte = static_cast<char>(code);
    WCHAR character = 0;
    // A lead byte is no character by itself and is passed over, while any other byte that fails to
    // convert voids the whole set.
    if (IsDBCSLeadByteEx(code_page, static_cast<BYTE>(code))) continue;
    if (MultiByteToWideChar(code_page, 0, &byte, 1, &character, 1) != 1) return {};
    characters.insert(character);
  }
  std::vector<WCRUN> runs;
  for (const WCHAR character : characters) {
    // A run grows while the next character follows on. 0x41, 0x42, 0x43 and 0x61 give a run of
    // three at 0x41 and a run of one at 0x61.
    if (runs.empty() || runs.back().wcLow + runs.back().cGlyphs != character) {
      runs.push_back({character, 0, nullptr});
    }
    ++runs.back().cGlyphs;
  }
  return runs;
}

}  // namespace
}  // namespace standin

using namespace standin;

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics) {
  return Fallible<BOOL>(__func__, FALSE, [&] {
    const auto font = FontOf(dc);
    if (font) *metrics = font->TextMetrics();
    return font != nullptr;
  });
}

BOOL GetCharABCWidthsW(HDC dc, UINT first, UINT last, ABC* widths) {
  return Fallible<BOOL>(__func__, FALSE, [&] {
    const auto font = ScreenFontOf(dc);
    if (!font || first > last || last > 0xFFFF) return false;
    // The counter is wider than a WCHAR, so a range that reaches 0xFFFF still ends the loop.
    for (UINT c = first; c <= last; ++c) widths[c - first] = font->Widths(static_cast<WCHAR>(c));
    return true;
  });
}

DWORD GetFontData(HDC dc, DWORD table, DWORD offset, void* buffer, DWORD size) {
  return Fallible<DWORD>(__func__, GDI_ERROR, [&] {
    const auto font = ScreenFontOf(dc);
    // GDI keeps a tag's first letter in the low byte and FreeType in the high one: for 'cmap',
    // 0x70616D63 becomes 0x636D6170. Tag 0, the whole file, is unchanged.
    const auto* bytes = font ? font->typeface().Table(__builtin_bswap32(table)) : nullptr;
    // An offset equal to the size passes and leaves 0 bytes; a larger one would make the
    // subtraction below wrap.
    if (!bytes || offset > bytes->size()) return GDI_ERROR;
    const auto rest = static_cast<DWORD>(bytes->size() - offset);
    if (!buffer || size == 0) return rest;
    if (size > rest) return GDI_ERROR;
    std::memcpy(buffer, bytes->data() + offset, size);
    return size;
  });
}

int EnumFontFamiliesExW(HDC dc, LOGFONTW* font, FONTENUMPROCW callback, LPARAM context, DWORD) {
  // No handler here: what the callback throws is its caller's.
  if (ShouldFail(__func__) || !DeviceContext::FromHandle(dc)) return 0;
  Enumeration enumeration{font->lfCharSet, callback, context};
  for (const InstalledFamily& family : InstalledFamilies()) {
    // Without a face name each family is reported in its regular upright style alone; with one,
    // the matching family is reported in four styles.
    if (FaceName(*font).empty()) enumeration.Report(family, FW_NORMAL, false);
    if (!EqualNoCase(family.name, FaceName(*font))) continue;
    for (const LONG weight : {FW_NORMAL, FW_BOLD}) {
      for (const bool italic : {false, true}) enumeration.Report(family, weight, italic);
    }
  }
  // The callback's last answer, or 1 if it was never called.
  return enumeration.result;
}

// Fills in the text, the glyphs and the advances, and answers the line's width and height.
DWORD GetCharacterPlacementW(HDC dc, const WCHAR* text, int count, int, GCP_RESULTSW* results,
                             DWORD flags) {
  return Fallible<DWORD>(__func__, 0, [&]() -> DWORD {
    const auto font = ScreenFontOf(dc);
    if (!font || count <= 0) return 0;
    std::u16string line(text, count);
    if ((flags & GCP_REORDER) != 0) line = ToVisualOrder(line);
    // On entry the room in the caller's arrays, on return the number of places filled.
    results->nGlyphs = std::min(results->nGlyphs, static_cast<UINT>(count));
    results->nMaxFit = static_cast<int>(results->nGlyphs);
    DWORD width = 0;
    for (UINT i = 0; i < results->nGlyphs; ++i) {
      const HGLYPH glyph = font->GlyphHandle(line[i]);
      // Direction marks keep their place in the arrays but add no width.
      const LONG advance = IsDirectionMark(line[i]) ? 0 : font->Advance(glyph);
      if (results->lpOutString) results->lpOutString[i] = line[i];
      if (results->lpGlyphs) results->lpGlyphs[i] = static_cast<WCHAR>(glyph);
      if (results->lpDx) results->lpDx[i] = advance;
      width += advance;
    }
    // Height goes in the high word and width in the low one: 19 and 300 give 0x0013012C.
    return static_cast<DWORD>(font->TextMetrics().tmHeight) << 16 | (width & 0xFFFF);
  });
}

FD_GLYPHSET* EngComputeGlyphSet(INT code_page, INT first_char, INT char_count) {
  return Fallible<FD_GLYPHSET*>(__func__, nullptr, [&]() -> FD_GLYPHSET* {
    const std::vector<WCRUN> runs = CharacterRuns(code_page, first_char, char_count);
    const size_t size = offsetof(FD_GLYPHSET, awcrun) + runs.size() * sizeof(WCRUN);
    // GMEM_FIXED makes the handle the address itself. The block passes to the caller.
    auto* block = runs.empty() ? nullptr : static_cast<BYTE*>(GlobalAlloc(GMEM_FIXED, size));
    if (!block) return nullptr;
    // GS_UNICODE_HANDLES makes each character its own glyph handle, which is why the runs carry no
    // handle lists.
    FD_GLYPHSET head{
        static_cast<ULONG>(size), GS_UNICODE_HANDLES, 0, static_cast<ULONG>(runs.size()), {}};
    for (const WCRUN& run : runs) head.cGlyphsSupported += run.cGlyphs;
    std::memcpy(block, &head, offsetof(FD_GLYPHSET, awcrun));
    std::memcpy(block + offsetof(FD_GLYPHSET, awcrun), runs.data(), runs.size() * sizeof(WCRUN));
    return reinterpret_cast<FD_GLYPHSET*>(block);
  });
}
