// The entry points through which GDI learns about the device fonts.
#include <algorithm>

#include "foundation/containers/Bytes.h"
#include "gdi/entry/EntryGuard.h"
#include "gdi/text/fonts/FontMetrics_32.h"
#include "gdi/text/fonts/ScaledFont.h"

namespace kestrun {
namespace {

constexpr LONG kFontDataError = static_cast<LONG>(FD_ERROR);

}  // namespace

// In this and the next, `id` would name data for GDI to have freed; the PDEV keeps its own.
extern "C" IFIMETRICS* DrvQueryFont(DHPDEV handle, ULONG_PTR /*file*/, ULONG face, ULONG_PTR* id) {
  if (id) *id = 0;
  const DriverLayer_Win32* pdev = DriverLayer_Win32::FromHandle(handle);
  FontMetrics_32* record = pdev ? pdev->GetDeviceFont(face) : nullptr;
  // GDI only reads it, though its interface does not say so.
  return record ? const_cast<IFIMETRICS*>(record->GetIfiMetrics()) : nullptr;
}

extern "C" void* DrvQueryFontTree(DHPDEV handle, ULONG_PTR /*file*/, ULONG face, ULONG mode,
                                  ULONG_PTR* id) {
  return RunEntry<void*>(__func__, handle, nullptr, [&](DriverLayer_Win32& pdev) {
    if (id) *id = 0;
    FontMetrics_32* record = pdev.GetDeviceFont(face);
    return record && mode == QFT_GLYPHSET ? record->GetGlyphSet() : nullptr;
  });
}

extern "C" LONG DrvQueryFontData(DHPDEV handle, FONTOBJ* font, ULONG mode, HGLYPH glyph,
                                 GLYPHDATA* glyph_data, void* buffer, ULONG size) {
  return RunEntry(__func__, handle, kFontDataError, [&](DriverLayer_Win32& pdev) -> LONG {
    const std::optional<ScaledFont> scaled = ScaledFont::Create(pdev, FontObjRef(font));
    if (!scaled) return kFontDataError;
    switch (mode) {
      case QFD_GLYPHANDBITMAP:
        if (glyph_data) scaled->FillGlyphData(glyph, *glyph_data);
        return 0;  // the size of the glyph's bits, which only the printer has
      case QFD_MAXEXTENTS: {
        FD_DEVICEMETRICS extents{};
        scaled->FillDeviceMetrics(extents);
        // GDI may have room for less, and learns from the answer how much there is.
        const ByteSpan target = AsBuffer(buffer, size);
        StoreBytes(target, 0, BytesOf(extents).first(std::min(sizeof extents, target.size())));
        return sizeof extents;
      }
      default: return kFontDataError;
    }
  });
}

extern "C" BOOL DrvQueryAdvanceWidths(DHPDEV handle, FONTOBJ* font, ULONG mode, HGLYPH* glyphs,
                                      void* widths, ULONG count) {
  return RunEntry(__func__, handle, FALSE, [&](DriverLayer_Win32& pdev) {
    if (mode != QAW_GETWIDTHS && mode != QAW_GETEASYWIDTHS) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    if (count == 0) return TRUE;
    const std::optional<ScaledFont> scaled = ScaledFont::Create(pdev, FontObjRef(font));
    if (!scaled) return FALSE;
    std::transform(glyphs, glyphs + count, static_cast<USHORT*>(widths),
                   [&](HGLYPH glyph) { return scaled->GetAdvanceWidth(glyph); });
    return TRUE;
  });
}

extern "C" ULONG DrvGetGlyphMode(DHPDEV /*handle*/, FONTOBJ* /*font*/) { return FO_GLYPHBITS; }

}  // namespace kestrun
