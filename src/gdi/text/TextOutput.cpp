#include "gdi/text/TextOutput.h"

#include "driver/core/base/prtdev.h"
#include "gdi/pdev/DriverLayer_Win32.h"
#include "gdi/text/GraphicsText.h"
#include "gdi/text/PassthroughText.h"
#include "gdi/text/PrinterText.h"
#include "gdi/text/TextOutString.h"
#include "gdi/text/fonts/FontMetrics_32.h"

namespace kestrun {
namespace {

// True when nothing of the string is left to print.
bool TakePrinterData(prtdev& device, const TextCall& call, TextOutString& string) {
  const PassthroughSettings& settings = device.GetPassthroughSettings();
  if (!settings.escape_text && !settings.text_only) return false;
  const TextPlace place{call.string.GetFirstGlyphPosition(), call.font.GetQuadrant()};
  WideString& text = string.GetText();
  if (!settings.escape_text) {
    PassTextThrough(device, text, place);
    return false;
  }
  const size_t consumed = ExtractCommandText(device, text, place);
  // The engine draws a screen font from GDI's own glyphs, of which none can be blanked.
  return consumed == text.size() || (consumed > 0 && call.font.IsNotDeviceFont());
}

LOGFONTW MakeFontRequest(const FontObjRef& font) {
  LOGFONTW request;
  font.FillLogFont(request);
  request.lfHeight = -font.GetHeight();
  request.lfWidth = font.GetWidth();
  request.lfEscapement = font.GetEscapement();
  return request;
}

bool OutputCharacters(DriverLayer_Win32& pdev, TextCall& call, PrinterFont font) {
  prtdev& device = pdev.GetDevice();
  TextOutString string(pdev, call.font, call.string);
  if (TakePrinterData(device, call, string)) return true;

  if (device.IsPrinterFontName(call.font.GetMetrics().GetFamilyName())) {
    const LOGFONTW named = MakeFontRequest(call.font);
    const LOGFONTW request = WithoutAsterisk(named);
    font.downloaded = device.ChooseDownloadedFont(request, string.GetText());
    // A downloaded font that is listed as a device font has no other way to the printer, so by that
    // name it serves even where the settings keep it from replacing its screen font.
    if (!font.downloaded && call.font.IsDeviceFont()) {
      font.downloaded = device.ChooseDownloadedFont(named, string.GetText());
    }
    if (FontMetrics* alias_target = string.FindDeviceFont(request.lfFaceName)) {
      font.metrics = alias_target;
    } else if (!font.downloaded && string.DrawToDeviceDC(request.lfFaceName)) {
      return true;
    }
  }
  if (!font.metrics && !font.downloaded) return DrawTextAsGraphics(pdev, call);
  return PrinterText(pdev, call, string, font).Print();
}

}  // namespace

bool OutputText(DriverLayer_Win32& pdev, TextCall& call) {
  prtdev& device = pdev.GetDevice();
  if (device.ExecuteTextEscape(call.string.GetString(), call.clip.GetBounds().TopLeft())) {
    return true;
  }
  if (device.GetEscapeDrawingFlag()) return true;

  FontMetrics_32* record = nullptr;
  if (call.font.IsDeviceFont()) record = pdev.GetDeviceFont(call.font.Get()->iFace);
  if (record) call.font.SetMetrics(IfiMetricsRef(record->GetIfiMetrics()));
  const bool has_metrics = record || (call.font.IsNotDeviceFont() && call.font.GetMetrics());
  if (!has_metrics || !call.font.GetTransform()) {
    SetLastError(ERROR_INVALID_DATA);
    return false;
  }

  if (AddOpaqueRectangle(device, call)) return true;
  if (call.opaque_rect && call.string.Get()->cGlyphs == 0) return PaintOpaqueRectangle(pdev, call);

  PrinterFont font;
  if (record) {
    font.metrics =
        &pdev.GetFontManager().ChooseSizeVariant(record->GetFontMetrics(), call.font.GetHeight());
    font.laid_out = font.metrics;
  }
  return OutputCharacters(pdev, call, font);
}

}  // namespace kestrun
