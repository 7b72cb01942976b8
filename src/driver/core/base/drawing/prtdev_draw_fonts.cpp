// Which of the printer's fonts serve a request.
#include <algorithm>
#include <cmath>
#include <vector>

#include "driver/core/base/drawing/FontQueries.h"
#include "driver/core/base/drawing/Shapes.h"
#include "driver/core/base/fields/TextOutRecord.h"
#include "driver/core/base/pdev/DriverLayer_Windows.h"
#include "driver/core/base/prtdev.h"
#include "fonts/datafonts/DataFont_RFID.h"

namespace kestrun {
namespace {

using FontList = DownloadedFontManager::FontList;

FontList FindDownloadedFonts(prtdev& device, const LOGFONTW& request) {
  return device.GetDownloadedFontManager().FindMatches(
      request, /*force=*/FontManager::EndsWithAsterisk(request.lfFaceName));
}

DownloadedFontChoice ChooseEncoding(CodePageMapper& mapper, const DownloadedFont& font,
                                    bool symbols, WideView text) {
  const OStringArray encodings =
      symbols ? mapper.GetTrueTypeSymbolEncodings() : mapper.GetTrueTypeEncodings();
  if (encodings.IsEmpty()) return {&font, nullptr, {}};
  const bool free_choice = encodings.GetCount() > 1 && !mapper.IsChoiceFixed();
  const OString& encoding =
      encodings[free_choice ? std::max(mapper.ChooseEncoding(text, encodings), 0) : 0];
  return {&font, mapper.GetEncodingCodePage(encoding), encoding};
}

DownloadedFontChoice ChooseByTable(CodePageMapper& mapper, const FontList& fonts, WideView text) {
  std::vector<const EncodingTable*> tables;
  for (const DownloadedFont* font : fonts) tables.push_back(&font->GetEncodingTable());
  const size_t best = tables.size() > 1 ? std::max(mapper.ChooseTable(text, tables), 0) : 0;
  return {fonts[best], mapper.GetTableCodePage(*tables[best]), {}};
}

// `model_flags` is the flag word of the model's entry for the font.
FontAnswer MakeAnswer(FontAnswer::Kind kind, bool any_rotation, uint32_t model_flags) {
  return {.kind = kind,
          .capabilities = FontAnswer::kAvailable | (any_rotation ? FontAnswer::kAnyRotation : 0) |
                          (model_flags & FontAnswer::kRestrictedMethods)};
}

FontAnswer DescribeDataFont(const DataFont& font, const PrinterModel& model) {
  if (font.IsBarCode()) {
    const ByteReader block(font.GetParameters());
    const BarCodeSymbology symbology = font.IsTwoDimensional()
                                           ? block.PaddedAt<UT2DBarCodeData>(0).symbology
                                           : block.PaddedAt<UTBarCodeData>(0).symbology;
    return MakeAnswer(FontAnswer::Kind::BarCode, false,
                      GetTableEntry(model.GetCapabilities(), symbology).options.bits);
  }
  if (font.IsRFID()) {
    const RFIDTagFamily family = static_cast<const DataFont_RFID&>(font).GetTagTypeGroup();
    return MakeAnswer(FontAnswer::Kind::Rfid, false,
                      GetTableEntry(model.GetRFIDCapabilities(), family).options.bits);
  }
  if (font.IsMagStripe()) {
    return MakeAnswer(FontAnswer::Kind::MagStripe, false,
                      model.GetMagStripeCapabilities().standards.GetRaw());
  }
  return MakeAnswer(FontAnswer::Kind::Printer, false, 0);
}

FontAnswer DescribePrinterFont(FontMetrics& font, const LOGFONTW& request,
                               const PrinterModel& model) {
  const std::optional<FontGroupInfo> group =
      font.GetFontGroup().IsEmpty() ? std::nullopt : model.GetFontGroup(font.GetFontGroup());
  FontAnswer answer =
      MakeAnswer(font.IsOptionalTrueType() ? FontAnswer::Kind::Optional : FontAnswer::Kind::Printer,
                 font.SupportsAnyRotation(), group ? group->restricted_methods.GetRaw() : 0);

  if (font.IsScalable()) {
    const int32_t height = request.lfHeight;
    font.SetSize(height > 0 ? WrappingSub(0, RoundToInt(font.CellToCharHeight(height))) : height,
                 request.lfWidth);
  }
  if (font.IsScalable() && !font.IsBitmapAsScalable()) {
    answer.sizing = FontAnswer::Sizing::Scalable;
    answer.scale = RoundToInt(font.GetHorizontalScale() * TextOutRecord::kUnitScale);
  } else {
    answer.sizing = FontAnswer::Sizing::Fixed;
    answer.width = ToLengthWord(RoundToInt(font.GetHorizontalScale()));
    answer.height = ToLengthWord(RoundToInt(font.GetVerticalScale()));
  }
  return answer;
}

uint16_t GetMagnification(int32_t wanted, uint16_t own) {
  return own != 0 ? ToLengthWord(MulDivInt(AbsInt(wanted), 1, own)) : 0;
}

FontAnswer DescribeDownloadedFont(const DownloadedFont& font, const LOGFONTW& request,
                                  const PrinterModel& model) {
  const bool scalable = font.GetType() == DownloadedFontType::Scalable;
  FontAnswer answer =
      MakeAnswer(FontAnswer::Kind::Downloaded, scalable && model.SupportsAnyTextRotation(), 0);
  if (scalable) answer.sizing = FontAnswer::Sizing::ScalableDownload;
  if (font.HasFixedSize()) {
    answer.sizing = FontAnswer::Sizing::Fixed;
    answer.width = GetMagnification(request.lfWidth, font.GetWidth());
    answer.height = GetMagnification(
        request.lfHeight, request.lfHeight < 0 ? font.GetCharHeight() : font.GetCellHeight());
  }
  return answer;
}

}  // namespace

WideString MapSymbolPrivateUseToLowByte(WideView text) {
  constexpr WCHAR kSymbolPage = 0xF000;
  constexpr WCHAR kLowByte = 0xFF;
  WideString mapped(text);
  for (WCHAR& unit : mapped) {
    if ((unit & ~kLowByte) == kSymbolPage) unit &= kLowByte;
  }
  return mapped;
}

LOGFONTW WithoutAsterisk(LOGFONTW request) {
  const WideView face_name = TextOf(request.lfFaceName);
  if (FontManager::EndsWithAsterisk(face_name)) request.lfFaceName[face_name.size() - 1] = 0;
  return request;
}

bool prtdev::IsPrinterFontName(const OString& face_name) {
  return FontManager::EndsWithAsterisk(face_name) ||
         GetDownloadedFontManager().ContainsFaceName(face_name) ||
         GetAliasFonts().ContainsSourceName(face_name);
}

bool prtdev::CanServeFontRequest(const LOGFONTW& request) {
  return !FindDownloadedFonts(*this, request).empty() ||
         GetAliasFonts().FindForLogFont(request) != nullptr;
}

std::optional<DownloadedFontChoice> prtdev::ChooseDownloadedFont(const LOGFONTW& request,
                                                                 WideView text) {
  FontList matches = FindDownloadedFonts(*this, request);
  if (matches.empty() && FontManager::EndsWithAsterisk(request.lfFaceName)) {
    matches = GetDownloadedFontManager().FindMatches(WithoutAsterisk(request), /*force=*/true);
  }
  if (matches.empty()) return std::nullopt;
  const auto scalable = std::find_if(matches.rbegin(), matches.rend(),
                                     [](const auto* font) { return !font->HasFixedSize(); });
  if (scalable == matches.rend()) return ChooseByTable(code_page_mapper_, matches, text);
  return ChooseEncoding(code_page_mapper_, **scalable, request.lfCharSet == SYMBOL_CHARSET, text);
}

FontAnswer prtdev::QueryFontInfo(const LOGFONTW& request) {
  FontManager& fonts = pdev_->GetFontManager();
  if (FontMetrics* font = fonts.FindFontForLogFont(request)) {
    if (!font->IsDataFont()) return DescribePrinterFont(*font, request, model_);
    const std::shared_ptr<DataFont> data_font = fonts.FindDataFont(*font);
    return data_font ? DescribeDataFont(*data_font, model_) : FontAnswer{};
  }
  const FontList matches = FindDownloadedFonts(*this, request);
  return matches.empty() ? FontAnswer{} : DescribeDownloadedFont(*matches.front(), request, model_);
}

}  // namespace kestrun
