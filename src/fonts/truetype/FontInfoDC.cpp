/*
 * Selects a font into a device context and asks GDI about it: the character sets its face is
 * installed in, and the characters its glyphs stand for. The character set queries enumerate
 * installed fonts and need only a device context, whereas the character map is read from whatever
 * font is selected there. So SelectFont has to succeed before the first glyph lookup, and a map
 * once found is kept for later ones.
 */
#include "fonts/truetype/FontInfoDC.h"

#include <algorithm>
#include <array>

namespace kestrun {
namespace {

constexpr DWORD kCmapTableTag = 0x70616D63;  // "cmap", first letter in the low byte.

// The enumeration's callback must not throw, so it has room for every possible character set.
struct CharsetSearch {
  LOGFONTW request;
  bool stop_at_first;
  std::array<uint8_t, 256> found{};
  size_t count = 0;
};

int CALLBACK NoteCharset(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM context) {
  CharsetSearch& search = *reinterpret_cast<CharsetSearch*>(context);
  // The enumeration can report other weights and slants of the face too. Both slants are negated
  // so that any nonzero lfItalic compares as equal.
  if (font->lfWeight != search.request.lfWeight || !font->lfItalic != !search.request.lfItalic) {
    return TRUE;
  }
  const auto end = search.found.begin() + search.count;
  // Repeats are skipped, and lfCharSet is one byte, so count cannot pass the 256 places of the
  // array.
  if (std::find(search.found.begin(), end, font->lfCharSet) == end) {
    search.found[search.count++] = font->lfCharSet;
  }
  return !search.stop_at_first;
}

std::vector<uint8_t> EnumerateCharsets(HDC dc, const LOGFONTW& font, bool stop_at_first) {
  if (!dc) return {};
  CharsetSearch search{font, stop_at_first};
  // DEFAULT_CHARSET makes GDI report the face in every character set; a specific one would limit
  // the enumeration to itself.
  search.request.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExW(dc, &search.request, NoteCharset, reinterpret_cast<LPARAM>(&search), 0);
  return {search.found.begin(), search.found.begin() + search.count};
}

Bytes ReadCmapTable(HDC dc) {
  const DWORD size = GetFontData(dc, kCmapTableTag, 0, nullptr, 0);
  if (size == GDI_ERROR) return {};
  Bytes table(size);
  if (GetFontData(dc, kCmapTableTag, 0, table.data(), size) != size) return {};
  return table;
}

}  // namespace

OwnedDC CreateScreenDC() {
  OwnedDC dc(CreateCompatibleDC(nullptr));
  if (!dc) dc.reset(CreateDCW(TEXT("DISPLAY"), nullptr, nullptr, nullptr));
  return dc;
}

FontInfoDC::~FontInfoDC() {
  if (!font_) return;
  // A font must not be deleted while it is selected, so the earlier one goes back first. Members
  // are destroyed after this body, so a device context of our own still exists here.
  SelectObject(dc_, previous_font_);
  DeleteObject(font_);
}

HDC FontInfoDC::EnsureDC() {
  if (!dc_) {
    own_dc_ = CreateScreenDC();
    dc_ = own_dc_.get();
  }
  return dc_;
}

bool FontInfoDC::SelectFont(const LOGFONTW& font) {
  if (font_) return true;
  if (!EnsureDC()) return false;
  const HFONT created = CreateFontIndirectW(&font);
  if (!created) return false;
  previous_font_ = SelectObject(dc_, created);
  if (!previous_font_) {
    DeleteObject(created);
    return false;
  }
  font_ = created;
  return true;
}

std::vector<uint8_t> FontInfoDC::CollectCharsets(const LOGFONTW& font) {
  return EnumerateCharsets(EnsureDC(), font, /*stop_at_first=*/false);
}

uint8_t FontInfoDC::GetMatchingCharset(const LOGFONTW& font) {
  const std::vector<uint8_t> charsets = EnumerateCharsets(EnsureDC(), font, /*stop_at_first=*/true);
  return charsets.empty() ? uint8_t{DEFAULT_CHARSET} : charsets.front();
}

const CmapFormat4* FontInfoDC::GetCmapFormat4() {
  if (!cmap_ && dc_) cmap_ = CmapFormat4::FromCmapTable(ReadCmapTable(dc_));
  return cmap_ ? &*cmap_ : nullptr;
}

WCHAR FontInfoDC::GlyphIndexToChar(uint16_t glyph) {
  const CmapFormat4* cmap = GetCmapFormat4();
  return cmap ? cmap->GlyphIndexToChar(glyph) : CmapFormat4::kNoCharacter;
}

}  // namespace kestrun
