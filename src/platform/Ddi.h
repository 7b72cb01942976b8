// The interface between the graphics engine and a printer driver: the entry points that the driver
// offers, and the engine's services. The types that they pass are in DdiTypes.h.
#pragma once

#include "platform/DdiTypes.h"

#ifdef _WIN32

extern "C" BOOL WINAPI DllInitialize(HINSTANCE instance, DWORD reason, void* reserved);

#else

extern "C" {

// The three functions that the driver exports by name.
#pragma GCC visibility push(default)
BOOL DllInitialize(HINSTANCE instance, DWORD reason, void* reserved);
BOOL DrvEnableDriver(ULONG engine_version, ULONG size, DRVENABLEDATA* data);
BOOL DrvQueryDriverInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed);
#pragma GCC visibility pop

// The entry points that the engine finds in the driver's table.
void DrvDisableDriver();
DHPDEV DrvEnablePDEV(DEVMODEW* devmode, WCHAR* address, ULONG pattern_count, HSURF* patterns,
                     ULONG gdi_info_size, ULONG* gdi_info, ULONG dev_info_size, DEVINFO* dev_info,
                     HDEV engine, WCHAR* device_name, HANDLE printer);
void DrvCompletePDEV(DHPDEV pdev, HDEV engine);
BOOL DrvResetPDEV(DHPDEV old_pdev, DHPDEV new_pdev);
void DrvDisablePDEV(DHPDEV pdev);
HSURF DrvEnableSurface(DHPDEV pdev);
void DrvDisableSurface(DHPDEV pdev);

BOOL DrvStartDoc(SURFOBJ* surface, WCHAR* document_name, DWORD job_id);
BOOL DrvStartPage(SURFOBJ* surface);
BOOL DrvSendPage(SURFOBJ* surface);
BOOL DrvEndDoc(SURFOBJ* surface, FLONG flags);
ULONG DrvEscape(SURFOBJ* surface, ULONG code, ULONG input_size, void* input, ULONG output_size,
                void* output);

ULONG DrvDitherColor(DHPDEV pdev, ULONG mode, ULONG rgb, ULONG* pattern);
BOOL DrvBitBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* xlate,
               RECTL* target_rect, POINTL* source_point, POINTL* mask_point, BRUSHOBJ* brush,
               POINTL* brush_origin, ROP4 rop4);
BOOL DrvCopyBits(SURFOBJ* target, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* xlate,
                 RECTL* target_rect, POINTL* source_point);
BOOL DrvStretchBlt(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip, XLATEOBJ* xlate,
                   COLORADJUSTMENT* adjustment, POINTL* halftone_origin, RECTL* target_rect,
                   RECTL* source_rect, POINTL* mask_point, ULONG mode);
BOOL DrvLineTo(SURFOBJ* surface, CLIPOBJ* clip, BRUSHOBJ* brush, LONG x1, LONG y1, LONG x2, LONG y2,
               RECTL* bounds, MIX mix);
BOOL DrvStrokePath(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ* transform,
                   BRUSHOBJ* brush, POINTL* brush_origin, LINEATTRS* line, MIX mix);
BOOL DrvFillPath(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ* clip, BRUSHOBJ* brush,
                 POINTL* brush_origin, MIX mix, FLONG options);
BOOL DrvStrokeAndFillPath(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ* transform,
                          BRUSHOBJ* stroke_brush, LINEATTRS* line, BRUSHOBJ* fill_brush,
                          POINTL* brush_origin, MIX mix, FLONG options);
BOOL DrvTextOut(SURFOBJ* surface, STROBJ* string, FONTOBJ* font, CLIPOBJ* clip, RECTL* extra_rects,
                RECTL* opaque_rect, BRUSHOBJ* fore_brush, BRUSHOBJ* opaque_brush,
                POINTL* brush_origin, MIX mix);

IFIMETRICS* DrvQueryFont(DHPDEV pdev, ULONG_PTR file, ULONG face, ULONG_PTR* id);
void* DrvQueryFontTree(DHPDEV pdev, ULONG_PTR file, ULONG face, ULONG mode, ULONG_PTR* id);
LONG DrvQueryFontData(DHPDEV pdev, FONTOBJ* font, ULONG mode, HGLYPH glyph, GLYPHDATA* glyph_data,
                      void* buffer, ULONG size);
BOOL DrvQueryAdvanceWidths(DHPDEV pdev, FONTOBJ* font, ULONG mode, HGLYPH* glyphs, void* widths,
                           ULONG count);
ULONG DrvGetGlyphMode(DHPDEV pdev, FONTOBJ* font);

// Surfaces, palettes and clips.
HBITMAP EngCreateBitmap(SIZEL size, LONG stride, ULONG format, FLONG flags, void* bits);
BOOL EngAssociateSurface(HSURF surface, HDEV engine, FLONG hooks);
SURFOBJ* EngLockSurface(HSURF surface);
void EngUnlockSurface(SURFOBJ* surface);
BOOL EngDeleteSurface(HSURF surface);
HPALETTE EngCreatePalette(ULONG mode, ULONG count, ULONG* colors, FLONG red, FLONG green,
                          FLONG blue);
BOOL EngDeletePalette(HPALETTE palette);
CLIPOBJ* EngCreateClip();
void EngDeleteClip(CLIPOBJ* clip);

// Drawing. Each takes the arguments of the entry point of the same name.
decltype(DrvBitBlt) EngBitBlt;
decltype(DrvCopyBits) EngCopyBits;
decltype(DrvStretchBlt) EngStretchBlt;
decltype(DrvStrokePath) EngStrokePath;
decltype(DrvFillPath) EngFillPath;
decltype(DrvStrokeAndFillPath) EngStrokeAndFillPath;
decltype(DrvTextOut) EngTextOut;

// The result is freed with GlobalFree.
FD_GLYPHSET* EngComputeGlyphSet(INT code_page, INT first_char, INT char_count);

// Services of the objects that come with a call. An enumeration answers FALSE with its last data.
void PATHOBJ_vEnumStart(PATHOBJ* path);
BOOL PATHOBJ_bEnum(PATHOBJ* path, PATHDATA* data);
ULONG CLIPOBJ_cEnumStart(CLIPOBJ* clip, BOOL all, ULONG type, ULONG direction, ULONG limit);
BOOL CLIPOBJ_bEnum(CLIPOBJ* clip, ULONG size, ULONG* rects);
void STROBJ_vEnumStart(STROBJ* string);
BOOL STROBJ_bEnum(STROBJ* string, ULONG* count, GLYPHPOS** positions);
BOOL STROBJ_bEnumPositionsOnly(STROBJ* string, ULONG* count, GLYPHPOS** positions);
IFIMETRICS* FONTOBJ_pifi(FONTOBJ* font);
XFORMOBJ* FONTOBJ_pxoGetXform(FONTOBJ* font);
ULONG FONTOBJ_cGetGlyphs(FONTOBJ* font, ULONG mode, ULONG count, HGLYPH* glyphs, void** data);
BOOL XFORMOBJ_bApplyXform(XFORMOBJ* transform, ULONG mode, ULONG count, void* input, void* output);
ULONG XFORMOBJ_iGetXform(XFORMOBJ* transform, XFORML* matrix);
ULONG XLATEOBJ_cGetPalette(XLATEOBJ* xlate, ULONG which, ULONG count, ULONG* colors);

}  // extern "C"

#endif
