// The entry points for text and for escapes, which text may carry too.
#include "foundation/containers/ByteReader.h"
#include "gdi/entry/EntryGuard.h"
#include "gdi/text/TextOutput.h"

namespace kestrun {
namespace {

// Turns the following texts in bitmap fonts by the quarter turns in its input.
constexpr uint32_t kSetBitmapFontQuadrant = 11016;

bool IsSupportedEscape(uint32_t code) {
  return code == QUERYESCSUPPORT || code == kSetBitmapFontQuadrant ||
         prtdev::QueryEscapeSupport(code);
}

// Gives 0 for an unknown code and also for input too short to hold the 16-bit argument. With
// QUERYESCSUPPORT and 11016 as the input's first word the answer is 1; with code 11016 and the
// word 1 the text quadrant becomes 1 and the answer is 1 as well.
ULONG ExecuteEscape(DriverLayer_Win32& pdev, uint32_t code, ByteView input, ByteSpan output) {
  // The device's escapes get input and output whole, so they must be sorted out before the
  // one-word rule below applies.
  if (prtdev::QueryEscapeSupport(code)) {
    return static_cast<ULONG>(pdev.GetDevice().Escape(code, input, output));
  }
  const std::optional<uint16_t> word = ByteReader(input).At<uint16_t>(0);
  if (!word) return 0;
  if (code == QUERYESCSUPPORT) return IsSupportedEscape(*word);
  if (code != kSetBitmapFontQuadrant) return 0;
  pdev.SetTextQuadrant(*word);
  return 1;
}

}  // namespace

extern "C" BOOL DrvTextOut(SURFOBJ* surface, STROBJ* string, FONTOBJ* font, CLIPOBJ* clip,
                           RECTL* extra_rects, RECTL* opaque_rect, BRUSHOBJ* fore_brush,
                           BRUSHOBJ* opaque_brush, POINTL* brush_origin, MIX mix) {
  // RunEntry would turn down a null surface by itself but knows nothing of the string and the
  // font. The other pointers are not checked here and go into the call as GDI passed them.
  if (!surface || !string || !font) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return RunEntry(__func__, surface, FALSE, [&](DriverLayer_Win32& pdev) {
    TextCall call{.surface = surface,
                  .string = StrObjRef(string),
                  .font = FontObjRef(font),
                  .clip = ClipObjRef(clip),
                  .extra_rects = extra_rects,
                  .opaque_rect = opaque_rect,
                  .fore_brush = BrushObjRef(fore_brush),
                  .opaque_brush = BrushObjRef(opaque_brush),
                  .brush_origin = brush_origin,
                  .mix = mix};
    return OutputText(pdev, call);
  });
}

extern "C" ULONG DrvEscape(SURFOBJ* surface, ULONG code, ULONG input_size, void* input,
                           ULONG output_size, void* output) {
  // A failure answers 0 too, the same as an escape that is not supported.
  return RunEntry(__func__, surface, ULONG{0}, [&](DriverLayer_Win32& pdev) {
    return ExecuteEscape(pdev, code, AsBuffer(input, input_size), AsBuffer(output, output_size));
  });
}

}  // namespace kestrun
