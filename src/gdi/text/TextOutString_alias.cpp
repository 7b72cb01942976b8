// The printer fonts that stand in for other fonts.
#include "driver/core/base/prtdev.h"
#include "fonts/truetype/FontInfoDC.h"
#include "gdi/pdev/DriverLayer_Win32.h"
#include "gdi/text/TextOutString.h"
#include "gdi/text/geometry/Angles.h"

namespace kestrun {
namespace {

float Scale(int32_t value, float factor) { return static_cast<float>(value) * factor; }

}  // namespace

int32_t TextOutString::GetPointSize(int32_t resolution) const {
  const int32_t size = font_.GetPointSize(resolution);
  return alias_ ? TruncateToInt(Scale(size, alias_->GetScaleY())) : size;
}

int32_t TextOutString::GetXScale256() const {
  const int32_t scale = font_.GetXScale256();
  return alias_ ? TruncateToInt(Scale(scale, alias_->GetScaleX())) : scale;
}

FontMetrics* TextOutString::FindDeviceFont(const OString& face_name) {
  FontMetrics* target = FindAliasTarget(face_name);
  if (!target || !target->IsScalable()) return target;
  const OwnedDC dc(CreateCompatibleDC(GetApplicationDC()));
  return dc && SizeAliasTarget(*target, dc.get(), face_name) ? target : nullptr;
}

bool TextOutString::DrawToDeviceDC(const OString& face_name) {
  const HDC dc = GetApplicationDC();
  FontMetrics* target = dc ? FindAliasTarget(face_name) : nullptr;
  if (!target || (target->IsScalable() && !SizeAliasTarget(*target, dc, face_name))) return false;

  const int32_t escapement = font_.GetEscapement();
  LOGFONTW printer_font = target->GetLogFontAndTextMetrics().log_font;
  printer_font.lfEscapement = escapement;
  FontInfoDC selection;
  selection.SetDC(dc);
  if (!selection.SelectFont(printer_font)) return false;

  const int32_t ascent = font_.ScaleToHeight(font_.GetMetrics().GetWinAscender());
  const OPoint corner =
      Direction(escapement).Move(string_.GetFirstGlyphPosition(), 0, WrappingSub(0, ascent));
  if (!target->IsScalable()) pdev_.SetTextQuadrant(escapement / kTenthsPerQuadrant);
  const WideString& text = GetText();

  // GDI calls back with the printer font. Should that have an alias too, it must not come here.
  const uint64_t application_value = pdev_.GetApplicationValue();
  pdev_.SetApplicationValue(0);
  const BOOL drawn = ExtTextOutW(dc, corner.x, corner.y, 0, nullptr, text.c_str(),
                                 static_cast<UINT>(text.size()), nullptr);
  pdev_.SetApplicationValue(application_value);
  return drawn != FALSE;
}

HDC TextOutString::GetApplicationDC() const {
  return reinterpret_cast<HDC>(static_cast<uintptr_t>(pdev_.GetApplicationValue()));
}

FontMetrics* TextOutString::FindAliasTarget(const OString& face_name) {
  prtdev& device = pdev_.GetDevice();
  if (!device.IsPrinterFontName(face_name)) return nullptr;
  LOGFONTW font;
  font_.FillLogFont(font);
  const AliasFont* alias = device.GetAliasFonts().FindForLogFont(font);
  if (!alias) return nullptr;
  alias_ = *alias;
  return pdev_.GetFontManager().FindFontForLogFont(MakeAliasRequest());
}

LOGFONTW TextOutString::MakeAliasRequest() const {
  LOGFONTW request;
  font_.FillLogFont(request);
  request.lfEscapement = font_.GetEscapement();
  request.lfHeight = RoundToInt(Scale(-font_.GetHeight(), alias_->GetScaleY()));
  request.lfWidth = RoundToInt(Scale(font_.GetWidth(), alias_->GetScaleX()));
  WideStringCopy(request.lfFaceName, alias_->GetTargetName().Wide());
  return request;
}

bool TextOutString::SizeAliasTarget(FontMetrics& target, HDC dc, const OString& face_name) const {
  const LOGFONTW request = MakeAliasRequest();
  LOGFONTW screen_font = request;
  screen_font.lfHeight = -font_.GetHeight();
  screen_font.lfWidth = 0;
  WideStringCopy(screen_font.lfFaceName, face_name.Wide());
  FontInfoDC selection;
  selection.SetDC(dc);
  if (!selection.SelectFont(screen_font)) return false;

  // How far the application has stretched the font from its natural width.
  float stretch = 1.0F;
  TEXTMETRICW natural{};
  if (GetTextMetricsW(dc, &natural) && natural.tmAveCharWidth > 0) {
    stretch = static_cast<float>(font_.GetWidth()) / static_cast<float>(natural.tmAveCharWidth);
  }
  // The request's height has the substitution's scale in it already; its width does not.
  target.SetSize(request.lfHeight, 0);
  const LOGFONTW sized = target.GetLogFontAndTextMetrics().log_font;
  target.SetSize(sized.lfHeight, RoundToInt(Scale(sized.lfWidth, stretch) * alias_->GetScaleX()));
  return true;
}

}  // namespace kestrun
