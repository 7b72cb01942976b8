#include "gdi/text/PrinterText.h"

#include <numeric>

#include "driver/core/base/fields/TextOutRecord.h"
#include "driver/core/base/prtdev.h"
#include "gdi/pdev/DriverLayer_Win32.h"
#include "gdi/text/TextOutString.h"
#include "gdi/text/geometry/Angles.h"
#include "gdi/text/geometry/TextClipper.h"

namespace kestrun {
namespace {

// Palette indices.
constexpr uint32_t kMonochromeBlack = 0;
constexpr uint32_t kMonochromeWhite = 1;
constexpr uint32_t kSpotColorWhite = 0;

// For a font without an encoding: every byte stands for itself.
const CodePage& GetIdentityCodePage() {
  static const CodePage identity;
  return identity;
}

}  // namespace

PrinterText::PrinterText(DriverLayer_Win32& pdev, const TextCall& call, TextOutString& string,
                         const PrinterFont& font)
    : pdev_(pdev),
      device_(pdev.GetDevice()),
      call_(call),
      string_(string),
      font_(font),
      face_(call.font.GetMetrics()),
      escapement_(call.font.GetEscapement()),
      quadrant_(call.font.GetQuadrant()) {
  const int32_t ascent = ToPixels(face_.GetWinAscender());
  origin_ =
      Direction(escapement_).Move(call.string.GetFirstGlyphPosition(), 0, WrappingSub(0, ascent));
  if (quadrant_ == 0 && call.font.IsBitmapFont()) {
    quadrant_ = static_cast<int32_t>(pdev.GetTextQuadrant());
    escapement_ = quadrant_ * kTenthsPerQuadrant;
    turned_by_pdev_ = quadrant_ != 0;
  }
}

int32_t PrinterText::ToPixels(int32_t font_units) const {
  return call_.font.IsOutlineFont() ? call_.font.ScaleToHeight(font_units) : font_units;
}

bool PrinterText::Print() {
  if (font_.metrics && font_.metrics->IsDataFont()) return AddDataFontOutput();

  const WideString& text = string_.GetText();
  TextClipper clipper;
  clipper.AddCharacters(text, string_.GetGlyphPositions(), ToPixels(face_.GetCellHeight()));
  clipper.Layout(origin_, escapement_);
  // Markup is far longer than what it prints, and means nothing once it is cut.
  const bool keep_whole = device_.GetEscapeTextFlag() || device_.ContainsMarkupMarker(text);
  const WideString kept = keep_whole ? text : clipper.GetVisibleText(GetClipBounds());
  if (kept.empty()) {
    device_.ClearTextOutModifiers();
    return false;
  }
  AddTextField(kept, clipper);
  return true;
}

bool PrinterText::AddDataFontOutput() {
  std::shared_ptr<DataFont> font = pdev_.GetFontManager().FindDataFont(*font_.metrics);
  if (!font) return false;
  const std::vector<uint16_t>& advances = string_.GetGlyphPositions();
  const DataFontPlacement placement{
      .x = origin_.x,
      .y = origin_.y,
      .rotation = static_cast<uint32_t>(quadrant_),
      .height = call_.font.GetHeight(),
      .width = SaturateToInt(std::accumulate(advances.begin(), advances.end(), int64_t{0}))};
  device_.AddDataFontOutput(std::move(font), placement, string_.GetText());
  return true;
}

InclusiveRect PrinterText::GetClipBounds() const {
  const bool clipped =
      escapement_ % kTenthsPerQuadrant == 0 && !turned_by_pdev_ && call_.clip.IsRect();
  const ORect clip = call_.clip.GetBounds();
  return device_.GetTextClipBounds(clipped ? &clip : nullptr, ToPixels(face_.GetInternalLeading()),
                                   ToPixels(face_.GetWinDescender()),
                                   escapement_ / kTenthsPerDegree);
}

void PrinterText::AddTextField(WideView text, const TextClipper& clipper) {
  TextOutRecord record;
  EncodeText(record, text);
  // Word processors end every paragraph with a space of its own.
  if (record.text == " " && !device_.GetApplicationState().label_application) return;
  record.text = device_.EscapePlaceholderMarks(record.text);

  DescribePlace(record, clipper);
  DescribeColor(record);
  DescribeFont(record);
  const FontMetrics* font = font_.metrics;
  device_.SetTextOrigin(record, font ? font->GetXAdjust() : 0, font ? font->GetYAdjust() : 0);
  device_.AddText(std::move(record));
}

PrinterText::Encoding PrinterText::ChooseEncoding(WideView text) const {
  if (font_.downloaded) return {font_.downloaded->encoding, font_.downloaded->code_page};

  CodePageMapper& mapper = device_.GetCodePageMapper();
  const OString& face_name = font_.metrics->GetFaceName();
  Encoding encoding;
  if (font_.metrics->IsOptionalTrueType() &&
      device_.GetOptionalFonts().HasFixedBaseSize(face_name)) {
    const OptionalFontList::Encoding own = device_.GetOptionalFonts().GetEncodingTable(face_name);
    if (own.table && !own.is_dbcs) return {{}, mapper.GetTableCodePage(*own.table)};
    encoding.name = OString::FromUnsigned(own.code_page);
  } else {
    encoding.name = mapper.GetEncoding(text, font_.metrics->GetEncodingClass());
  }
  if (!encoding.name.IsEmpty()) encoding.code_page = mapper.GetEncodingCodePage(encoding.name);
  return encoding;
}

void PrinterText::EncodeText(TextOutRecord& record, WideView text) const {
  const Encoding encoding = ChooseEncoding(text);
  OString options;
  if (!encoding.name.IsEmpty()) {
    const PrinterModel& model = device_.GetModel();
    options = model.GetEncodingMappingOptions(
        encoding.name, font_.metrics ? font_.metrics->GetEncodingClass() : OString());
    record.encoding_select = model.GetEncodingSelect(encoding.name);
  }
  const CodePage& code_page = encoding.code_page ? *encoding.code_page : GetIdentityCodePage();
  record.code_page = code_page.GetCodePage();
  record.text = CodePageMapper::EncodeMarkupText(&code_page, text, options);
}

void PrinterText::DescribePlace(TextOutRecord& record, const TextClipper& clipper) const {
  record.start = clipper.GetVisibleStart();
  record.SetRotation(static_cast<uint16_t>(escapement_));
  record.quadrant = static_cast<uint32_t>(quadrant_);
  record.room = static_cast<uint32_t>(string_.GetRoomInCharacters(
      record.start, record.GetNearestQuadrant(), font_.downloaded.has_value()));
  record.background = call_.string.Get()->rclBkGround;
  record.advance_widths = clipper.GetVisibleAdvances();
  record.visible_width = clipper.GetVisibleWidth();
}

void PrinterText::DescribeColor(TextOutRecord& record) const {
  const uint32_t fore = call_.fore_brush.GetSolidColor();
  if (call_.opaque_brush) record.opaque_color = call_.opaque_brush.GetSolidColor();
  if (device_.IsColorOutput()) {
    record.color = device_.TranslateColor(fore);
    record.white = record.color == kColorWhite;
    return;
  }
  record.white = device_.IsColorMode()
                     ? fore == kSpotColorWhite
                     : fore == kMonochromeWhite && record.opaque_color == kMonochromeBlack;
  record.color = record.white ? record.opaque_color : fore;
}

void PrinterText::DescribeFont(TextOutRecord& record) const {
  const FontObjRef& gdi_font = call_.font;
  FontMetrics* font = font_.metrics;
  const int32_t resolution = device_.GetResolutionY();
  record.SetIfiMetrics(*face_.Get(), resolution);

  // GDI stretches a device font from the width that it was told, which has the font's ratio in it.
  const bool has_own_ratio = font && font_.laid_out;
  const int32_t x_scale =
      WrappingMul(string_.GetXScale256(),
                  has_own_ratio ? font_.laid_out->GetHorizontalRatio() : FontMetrics::kUnitRatio);
  record.x_scale_factor =
      has_own_ratio ? RoundToInt(static_cast<float>(x_scale) * font->GetScaleFactor()) : x_scale;
  if (gdi_font.IsOutlineFont()) record.ScaleMetrics(string_.GetPointSize(resolution));

  if (font_.downloaded) {
    record.SetDownloadedFont(*font_.downloaded->font);
    return;
  }
  const int32_t average_width = gdi_font.ScaleToHeight(face_.GetAveCharWidth());
  font->SetSize(-gdi_font.GetHeight(),
                MulDivInt(average_width, x_scale, TextOutRecord::kUnitScale));
  if (font->IsOptionalTrueType()) {
    record.SetPrinterFont(*font, device_.GetOptionalFonts());
  } else {
    record.SetFontMetrics(*font);
  }
}

}  // namespace kestrun
