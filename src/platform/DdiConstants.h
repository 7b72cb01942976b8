// The numbers of the interface between the graphics engine and a printer driver.
#pragma once

#include "platform/Gdi.h"

#ifdef _WIN32

#include <winddi.h>

#else

inline constexpr ULONG DDI_DRIVER_VERSION_NT4 = 0x20000;
inline constexpr ULONG DDI_DRIVER_VERSION_NT5 = 0x30000;
inline constexpr DWORD DRVQUERY_USERMODE = 1;
inline constexpr ULONG DDI_ERROR = 0xFFFFFFFF;
inline constexpr ULONG FD_ERROR = 0xFFFFFFFF;
inline constexpr ULONG ED_ABORTDOC = 1;
inline constexpr ULONG HS_DDI_MAX = 6;

// Places in the table of entry points.
inline constexpr ULONG INDEX_DrvEnablePDEV = 0;
inline constexpr ULONG INDEX_DrvCompletePDEV = 1;
inline constexpr ULONG INDEX_DrvDisablePDEV = 2;
inline constexpr ULONG INDEX_DrvEnableSurface = 3;
inline constexpr ULONG INDEX_DrvDisableSurface = 4;
inline constexpr ULONG INDEX_DrvResetPDEV = 7;
inline constexpr ULONG INDEX_DrvDisableDriver = 8;
inline constexpr ULONG INDEX_DrvDitherColor = 13;
inline constexpr ULONG INDEX_DrvStrokePath = 14;
inline constexpr ULONG INDEX_DrvFillPath = 15;
inline constexpr ULONG INDEX_DrvStrokeAndFillPath = 16;
inline constexpr ULONG INDEX_DrvBitBlt = 18;
inline constexpr ULONG INDEX_DrvCopyBits = 19;
inline constexpr ULONG INDEX_DrvStretchBlt = 20;
inline constexpr ULONG INDEX_DrvTextOut = 23;
inline constexpr ULONG INDEX_DrvEscape = 24;
inline constexpr ULONG INDEX_DrvQueryFont = 26;
inline constexpr ULONG INDEX_DrvQueryFontTree = 27;
inline constexpr ULONG INDEX_DrvQueryFontData = 28;
inline constexpr ULONG INDEX_DrvLineTo = 31;
inline constexpr ULONG INDEX_DrvSendPage = 32;
inline constexpr ULONG INDEX_DrvStartPage = 33;
inline constexpr ULONG INDEX_DrvEndDoc = 34;
inline constexpr ULONG INDEX_DrvStartDoc = 35;
inline constexpr ULONG INDEX_DrvGetGlyphMode = 37;
inline constexpr ULONG INDEX_DrvQueryAdvanceWidths = 53;

// GDIINFO.
inline constexpr ULONG DT_RASPRINTER = 2;
inline constexpr ULONG TC_OP_CHARACTER = 0x01;
inline constexpr ULONG TC_CR_90 = 0x08;
inline constexpr ULONG TC_CR_ANY = 0x10;
inline constexpr ULONG TC_SF_X_YINDEP = 0x20;
inline constexpr ULONG HT_FORMAT_1BPP = 0;
inline constexpr ULONG HT_FORMAT_4BPP = 2;

// DEVINFO.
inline constexpr ULONG GCAPS_GEOMETRICWIDE = 0x02;
inline constexpr ULONG GCAPS_ALTERNATEFILL = 0x04;
inline constexpr ULONG GCAPS_WINDINGFILL = 0x08;
inline constexpr ULONG GCAPS_HALFTONE = 0x10;
inline constexpr ULONG GCAPS_COLOR_DITHER = 0x20;
inline constexpr ULONG GCAPS_OPAQUERECT = 0x100;
inline constexpr ULONG GCAPS_MONO_DITHER = 0x400;
inline constexpr ULONG GCAPS_FORCEDITHER = 0x800000;

// The calls that a driver takes for its surface.
inline constexpr ULONG HOOK_BITBLT = 0x001;
inline constexpr ULONG HOOK_STRETCHBLT = 0x002;
inline constexpr ULONG HOOK_TEXTOUT = 0x008;
inline constexpr ULONG HOOK_STROKEPATH = 0x020;
inline constexpr ULONG HOOK_FILLPATH = 0x040;
inline constexpr ULONG HOOK_STROKEANDFILLPATH = 0x080;
inline constexpr ULONG HOOK_LINETO = 0x100;
inline constexpr ULONG HOOK_COPYBITS = 0x400;

// Bitmap formats and flags.
inline constexpr ULONG BMF_1BPP = 1;
inline constexpr ULONG BMF_4BPP = 2;
inline constexpr ULONG BMF_8BPP = 3;
inline constexpr ULONG BMF_16BPP = 4;
inline constexpr ULONG BMF_24BPP = 5;
inline constexpr ULONG BMF_32BPP = 6;
inline constexpr ULONG BMF_4RLE = 7;
inline constexpr ULONG BMF_8RLE = 8;
inline constexpr ULONG BMF_TOPDOWN = 1;
inline constexpr ULONG BMF_NOZEROINIT = 2;

// Palettes and colour translation.
inline constexpr ULONG PAL_INDEXED = 1;
inline constexpr ULONG PAL_RGB = 4;
inline constexpr ULONG PAL_BGR = 8;
inline constexpr ULONG XO_TRIVIAL = 0x01;
inline constexpr ULONG XO_TABLE = 0x02;
inline constexpr ULONG XO_DEVICE_ICM = 0x10;
inline constexpr ULONG XO_HOST_ICM = 0x20;
inline constexpr ULONG XO_SRCPALETTE = 1;
inline constexpr ULONG XO_DESTPALETTE = 2;

// DrvDitherColor's modes and results.
inline constexpr ULONG DM_DEFAULT = 1;
inline constexpr ULONG DM_MONOCHROME = 2;
inline constexpr ULONG DCR_SOLID = 0;
inline constexpr ULONG DCR_DRIVER = 1;
inline constexpr ULONG DCR_HALFTONE = 2;

// Clips.
inline constexpr BYTE DC_TRIVIAL = 0;
inline constexpr BYTE DC_RECT = 1;
inline constexpr BYTE DC_COMPLEX = 3;
inline constexpr BYTE FC_RECT = 1;
inline constexpr BYTE FC_COMPLEX = 3;
inline constexpr BYTE TC_RECTANGLES = 0;
inline constexpr ULONG CT_RECTANGLES = 0;
inline constexpr ULONG CD_ANY = 4;

// Paths and pens.
inline constexpr ULONG PO_BEZIERS = 1;
inline constexpr ULONG PO_ELLIPSE = 2;
inline constexpr ULONG PD_BEGINSUBPATH = 0x01;
inline constexpr ULONG PD_ENDSUBPATH = 0x02;
inline constexpr ULONG PD_RESETSTYLE = 0x04;
inline constexpr ULONG PD_CLOSEFIGURE = 0x08;
inline constexpr ULONG PD_BEZIERS = 0x10;
inline constexpr ULONG FP_ALTERNATEMODE = 1;
inline constexpr ULONG FP_WINDINGMODE = 2;
inline constexpr ULONG LA_GEOMETRIC = 1;
inline constexpr ULONG LA_ALTERNATE = 2;
inline constexpr ULONG LA_STARTGAP = 4;
inline constexpr ULONG LA_STYLED = 8;
inline constexpr ULONG JOIN_ROUND = 0;
inline constexpr ULONG JOIN_BEVEL = 1;
inline constexpr ULONG JOIN_MITER = 2;
inline constexpr ULONG ENDCAP_ROUND = 0;
inline constexpr ULONG ENDCAP_SQUARE = 1;
inline constexpr ULONG ENDCAP_BUTT = 2;

// Transforms: the modes of XFORMOBJ_bApplyXform and the results of XFORMOBJ_iGetXform.
inline constexpr ULONG XF_LTOL = 0;
inline constexpr ULONG XF_LTOFX = 2;
inline constexpr ULONG GX_IDENTITY = 0;
inline constexpr ULONG GX_SCALE = 2;
inline constexpr ULONG GX_GENERAL = 3;

// Fonts and strings.
inline constexpr ULONG FO_TYPE_RASTER = 1;
inline constexpr ULONG FO_TYPE_DEVICE = 2;
inline constexpr ULONG FO_TYPE_TRUETYPE = 4;
inline constexpr ULONG FO_POSTSCRIPT = 0x200000;
inline constexpr ULONG FO_HGLYPHS = 0;
inline constexpr ULONG FO_GLYPHBITS = 1;
inline constexpr ULONG SO_FLAG_DEFAULT_PLACEMENT = 0x001;
inline constexpr ULONG SO_HORIZONTAL = 0x002;
inline constexpr ULONG SO_VERTICAL = 0x004;
inline constexpr ULONG SO_REVERSED = 0x008;
inline constexpr ULONG SO_GLYPHINDEX_TEXTOUT = 0x100;
inline constexpr ULONG GS_UNICODE_HANDLES = 1;
inline constexpr ULONG GS_8BIT_HANDLES = 2;
inline constexpr ULONG QFT_KERNPAIRS = 2;
inline constexpr ULONG QFT_GLYPHSET = 3;
inline constexpr ULONG QFD_GLYPHANDBITMAP = 1;
inline constexpr ULONG QFD_GLYPHANDOUTLINE = 2;
inline constexpr ULONG QFD_MAXEXTENTS = 3;
inline constexpr ULONG QAW_GETWIDTHS = 0;
inline constexpr ULONG QAW_GETEASYWIDTHS = 1;

// IFIMETRICS.
inline constexpr ULONG FM_INFO_TECH_TRUETYPE = 0x1;
inline constexpr ULONG FM_INFO_TECH_BITMAP = 0x2;
inline constexpr ULONG FM_INFO_TECH_OUTLINE_NOT_TRUETYPE = 0x8;
inline constexpr ULONG FM_INFO_ARB_XFORMS = 0x10;
inline constexpr ULONG FM_INFO_1BPP = 0x20;
inline constexpr ULONG FM_INFO_INTEGER_WIDTH = 0x800;
inline constexpr ULONG FM_INFO_CONSTANT_WIDTH = 0x1000;
inline constexpr ULONG FM_INFO_NOT_CONTIGUOUS = 0x2000;
inline constexpr ULONG FM_INFO_RIGHT_HANDED = 0x80000;
inline constexpr ULONG FM_INFO_INTEGRAL_SCALING = 0x100000;
inline constexpr ULONG FM_INFO_90DEGREE_ROTATIONS = 0x200000;
inline constexpr ULONG FM_INFO_OPTICALLY_FIXED_PITCH = 0x400000;
inline constexpr ULONG FM_INFO_ISOTROPIC_SCALING_ONLY = 0x1000000;
inline constexpr ULONG FM_INFO_ANISOTROPIC_SCALING_ONLY = 0x2000000;
inline constexpr USHORT FM_SEL_ITALIC = 0x01;
inline constexpr USHORT FM_SEL_UNDERSCORE = 0x02;
inline constexpr USHORT FM_SEL_STRIKEOUT = 0x10;
inline constexpr USHORT FM_SEL_BOLD = 0x20;
inline constexpr USHORT FM_SEL_REGULAR = 0x40;

#endif
