#include "gdi/text/RightToLeftText.h"

#include <algorithm>
#include <vector>

#include "fonts/markup/Markup.h"
#include "fonts/markup/TextOutMarkupParser.h"
#include "fonts/metrics/PfmResource.h"
#include "fonts/truetype/FontInfoDC.h"
#include "foundation/containers/ByteReader.h"
#include "foundation/text/TextFunctions.h"

namespace kestrun {
namespace {

constexpr WCHAR kLeftToRightEmbedding = 0x202A;
constexpr WCHAR kRightToLeftEmbedding = 0x202B;
constexpr WCHAR kEndOfEmbedding = 0x202C;

struct ReadingOrderRecord {
  static constexpr uint32_t kRightToLeft = 0x100;

  uint16_t reserved;
  uint16_t size;
  uint32_t flags;
};
static_assert(offsetof(ReadingOrderRecord, flags) == 4);

// Hebrew, Arabic, and the presentation forms of both.
constexpr bool IsRightToLeft(WCHAR c) {
  return (c >= 0x0590 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
         (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

WideString Embed(WideView text, ByteView reading_order_record) {
  if (reading_order_record.empty()) return WideString(text);
  const auto record = ByteReader(reading_order_record).PaddedAt<ReadingOrderRecord>(0);
  const bool right_to_left = (record.flags & ReadingOrderRecord::kRightToLeft) != 0;
  return (right_to_left ? kRightToLeftEmbedding : kLeftToRightEmbedding) + WideString(text) +
         kEndOfEmbedding;
}

WideString ShapeRun(FontInfoDC& dc, WideView run, ByteView reading_order_record) {
  const WideString text = Embed(run, reading_order_record);
  std::vector<WCHAR> glyphs(2 * text.size());
  std::vector<int> advances(glyphs.size());
  GCP_RESULTSW results{};
  results.lStructSize = sizeof results;
  results.lpGlyphs = glyphs.data();
  results.lpDx = advances.data();
  results.nGlyphs = static_cast<UINT>(glyphs.size());
  if (!GetCharacterPlacementW(dc.EnsureDC(), text.c_str(), static_cast<int>(text.size()), 0,
                              &results, GCP_REORDER | GCP_GLYPHSHAPE | GCP_LIGATE)) {
    return WideString(run);
  }
  WideString shaped;
  for (size_t i = 0; i < std::min<size_t>(results.nGlyphs, glyphs.size()); ++i) {
    if (advances[i] != 0) shaped += dc.GlyphIndexToChar(glyphs[i]);
  }
  return shaped;
}

}  // namespace

bool ContainsRightToLeftText(WideView text) { return std::ranges::any_of(text, IsRightToLeft); }

WideString ShapeRightToLeftText(WideView text, LOGFONTW font, ByteView reading_order_record) {
  const bool has_serifs = (font.lfPitchAndFamily & PfmHeader::kFamilyMask) == FF_ROMAN;
  WideStringCopy(font.lfFaceName, WideView(has_serifs ? TEXT("Times New Roman") : TEXT("Arial")));
  FontInfoDC dc;
  if (!dc.SelectFont(font) || !dc.GetCmapFormat4()) return WideString(text);
  if (!ContainsTemplateOrClockMarkup(text)) return ShapeRun(dc, text, reading_order_record);

  WideString shaped;
  for (const ParsedSubstring& run : TextOutMarkupParser(text)) {
    shaped += run.is_plain ? ShapeRun(dc, run.text, reading_order_record) : run.text;
  }
  return shaped;
}

}  // namespace kestrun
