// The records that pass between the graphics engine and a printer driver.
#pragma once

#include "platform/DdiConstants.h"
#include "platform/Kernel.h"
#include "platform/Spooler.h"

#ifndef _WIN32

using FIX = LONG;  // 28.4 fixed point
using FLOATL = float;
using FLONG = ULONG;
using FSHORT = USHORT;
using FWORD = SHORT;
using HGLYPH = ULONG;
using LDECI4 = LONG;
using MIX = ULONG;
using PTRDIFF = LONG;
using ROP4 = ULONG;

using DHPDEV = struct DriverDeviceObject*;
using DHSURF = struct DriverSurfaceObject*;
using HBITMAP = struct BitmapObject*;
using HDEV = struct EngineDeviceObject*;
using HPALETTE = struct PaletteObject*;
using HSURF = struct SurfaceObject*;

// The driver and its device.

using PFN = LONG_PTR (*)();

struct DRVFN {
  ULONG iFunc;
  PFN pfn;
};

struct DRVENABLEDATA {
  ULONG iDriverVersion;
  ULONG c;
  DRVFN* pdrvfn;
};

struct CIECHROMA {
  LDECI4 x;
  LDECI4 y;
  LDECI4 Y;
};

struct COLORINFO {
  CIECHROMA Red, Green, Blue, Cyan, Magenta, Yellow, AlignmentWhite;
  LDECI4 RedGamma, GreenGamma, BlueGamma;
  LDECI4 MagentaInCyanDye, YellowInCyanDye;
  LDECI4 CyanInMagentaDye, YellowInMagentaDye;
  LDECI4 CyanInYellowDye, MagentaInYellowDye;
};

struct GDIINFO {
  ULONG ulVersion;
  ULONG ulTechnology;
  ULONG ulHorzSize, ulVertSize;
  ULONG ulHorzRes, ulVertRes;
  ULONG cBitsPixel;
  ULONG cPlanes;
  ULONG ulNumColors;
  ULONG flRaster;
  ULONG ulLogPixelsX, ulLogPixelsY;
  ULONG flTextCaps;
  ULONG ulDACRed, ulDACGreen, ulDACBlue;
  ULONG ulAspectX, ulAspectY, ulAspectXY;
  LONG xStyleStep, yStyleStep, denStyleStep;
  POINTL ptlPhysOffset;
  SIZEL szlPhysSize;
  ULONG ulNumPalReg;
  COLORINFO ciDevice;
  ULONG ulDevicePelsDPI;
  ULONG ulPrimaryOrder;
  ULONG ulHTPatternSize;
  ULONG ulHTOutputFormat;
  ULONG flHTFlags;
  ULONG ulVRefresh;
  ULONG ulBltAlignment;
  ULONG ulPanningHorzRes, ulPanningVertRes;
  ULONG xPanningAlignment, yPanningAlignment;
  ULONG cxHTPat, cyHTPat;
  BYTE* pHTPatA;
  BYTE* pHTPatB;
  BYTE* pHTPatC;
  ULONG flShadeBlend;
  ULONG ulPhysicalPixelCharacteristics;
  ULONG ulPhysicalPixelGamma;
};

struct DEVINFO {
  FLONG flGraphicsCaps;
  LOGFONTW lfDefaultFont;
  LOGFONTW lfAnsiVarFont;
  LOGFONTW lfAnsiFixFont;
  ULONG cFonts;
  ULONG iDitherFormat;
  USHORT cxDither, cyDither;
  HPALETTE hpalDefault;
  FLONG flGraphicsCaps2;
};

// Drawing.

struct SURFOBJ {
  DHSURF dhsurf;
  HSURF hsurf;
  DHPDEV dhpdev;
  HDEV hdev;
  SIZEL sizlBitmap;
  ULONG cjBits;
  void* pvBits;
  void* pvScan0;
  LONG lDelta;
  ULONG iUniq;
  ULONG iBitmapFormat;
  USHORT iType;
  USHORT fjBitmap;
};

struct CLIPOBJ {
  ULONG iUniq;
  RECTL rclBounds;
  BYTE iDComplexity;
  BYTE iFComplexity;
  BYTE iMode;
  BYTE fjOptions;
};

struct ENUMRECTS {
  ULONG c;
  RECTL arcl[1];
};

struct BRUSHOBJ {
  ULONG iSolidColor;
  void* pvRbrush;
  FLONG flColorType;
};

struct XLATEOBJ {
  ULONG iUniq;
  FLONG flXlate;
  USHORT iSrcType;
  USHORT iDstType;
  ULONG cEntries;
  ULONG* pulXlate;
};

struct POINTFIX {
  FIX x;
  FIX y;
};

struct PATHOBJ {
  FLONG fl;
  ULONG cCurves;
};

struct PATHDATA {
  FLONG flags;
  ULONG count;
  POINTFIX* pptfx;
};

union FLOAT_LONG {
  FLOATL e;
  LONG l;
};

struct LINEATTRS {
  FLONG fl;
  ULONG iJoin;
  ULONG iEndCap;
  FLOAT_LONG elWidth;
  FLOATL eMiterLimit;
  ULONG cstyle;
  FLOAT_LONG* pstyle;
  FLOAT_LONG elStyleState;
};

struct XFORMOBJ {
  ULONG ulReserved;
};

struct XFORML {
  FLOATL eM11, eM12, eM21, eM22;
  FLOATL eDx, eDy;
};

// Fonts and text.

struct FONTOBJ {
  ULONG iUniq;
  ULONG iFace;
  ULONG cxMax;
  FLONG flFontType;
  ULONG_PTR iTTUniq;
  ULONG_PTR iFile;
  SIZEL sizLogResPpi;
  ULONG ulStyleSize;
  void* pvConsumer;
  void* pvProducer;
};

struct GLYPHBITS {
  POINTL ptlOrigin;
  SIZEL sizlBitmap;
  BYTE aj[1];
};

union GLYPHDEF {
  GLYPHBITS* pgb;
  PATHOBJ* ppo;
};

struct GLYPHPOS {
  HGLYPH hg;
  GLYPHDEF* pgdf;
  POINTL ptl;
};

struct POINTQF {
  LARGE_INTEGER x;
  LARGE_INTEGER y;
};

struct GLYPHDATA {
  GLYPHDEF gdf;
  HGLYPH hg;
  FIX fxD, fxA, fxAB;
  FIX fxInkTop, fxInkBottom;
  RECTL rclInk;
  POINTQF ptqD;
};

struct STROBJ {
  ULONG cGlyphs;
  FLONG flAccel;
  ULONG ulCharInc;
  RECTL rclBkGround;
  GLYPHPOS* pgp;
  WCHAR* pwszOrg;
};

struct WCRUN {
  WCHAR wcLow;
  USHORT cGlyphs;
  HGLYPH* phg;
};

struct FD_GLYPHSET {
  ULONG cjThis;
  FLONG flAccel;
  ULONG cGlyphsSupported;
  ULONG cRuns;
  WCRUN awcrun[1];
};

struct POINTE {
  FLOATL x;
  FLOATL y;
};

struct FD_DEVICEMETRICS {
  FLONG flRealizedType;
  POINTE pteBase, pteSide;
  LONG lD;
  FIX fxMaxAscender, fxMaxDescender;
  POINTL ptlUnderline1, ptlStrikeout;
  POINTL ptlULThickness, ptlSOThickness;
  ULONG cxMax, cyMax;
  ULONG cjGlyphMax;
  struct {
    FLOATL eXX, eXY, eYX, eYY;
  } fdxQuantized;
  LONG lNonLinearExtLeading, lNonLinearIntLeading;
  LONG lNonLinearMaxCharWidth, lNonLinearAvgCharWidth;
  LONG lMinA, lMinC, lMinD;
  LONG alReserved[1];
};

struct IFIMETRICS {
  ULONG cjThis;
  ULONG cjIfiExtra;
  PTRDIFF dpwszFamilyName, dpwszStyleName, dpwszFaceName, dpwszUniqueName;
  PTRDIFF dpFontSim;
  LONG lEmbedId;
  LONG lItalicAngle;
  LONG lCharBias;
  PTRDIFF dpCharSets;
  BYTE jWinCharSet;
  BYTE jWinPitchAndFamily;
  USHORT usWinWeight;
  ULONG flInfo;
  USHORT fsSelection;
  USHORT fsType;
  FWORD fwdUnitsPerEm;
  FWORD fwdLowestPPEm;
  FWORD fwdWinAscender, fwdWinDescender;
  FWORD fwdMacAscender, fwdMacDescender, fwdMacLineGap;
  FWORD fwdTypoAscender, fwdTypoDescender, fwdTypoLineGap;
  FWORD fwdAveCharWidth, fwdMaxCharInc;
  FWORD fwdCapHeight, fwdXHeight;
  FWORD fwdSubscriptXSize, fwdSubscriptYSize, fwdSubscriptXOffset, fwdSubscriptYOffset;
  FWORD fwdSuperscriptXSize, fwdSuperscriptYSize, fwdSuperscriptXOffset, fwdSuperscriptYOffset;
  FWORD fwdUnderscoreSize, fwdUnderscorePosition;
  FWORD fwdStrikeoutSize, fwdStrikeoutPosition;
  BYTE chFirstChar, chLastChar, chDefaultChar, chBreakChar;
  WCHAR wcFirstChar, wcLastChar, wcDefaultChar, wcBreakChar;
  POINTL ptlBaseline, ptlAspect, ptlCaret;
  RECTL rclFontBox;
  BYTE achVendId[4];
  ULONG cKerningPairs;
  ULONG ulPanoseCulture;
  PANOSE panose;
  void* Align;
};

#endif
