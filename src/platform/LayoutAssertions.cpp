// The sizes, offsets and constants that the driver relies on. This file compiles for both targets,
// which proves that our declarations agree with Windows.
#include <cstddef>

#include "platform/Crypto.h"
#include "platform/Ddi.h"
#include "platform/Diagnostics.h"
#include "platform/Kernel.h"
#include "platform/Registry.h"
#include "platform/Spooler.h"

// Basic types.

static_assert(sizeof(WCHAR) == 2 && sizeof(LONG) == 4 && sizeof(DWORD) == 4 && sizeof(BOOL) == 4);
static_assert(sizeof(HANDLE) == 8 && sizeof(ULONG_PTR) == 8);
static_assert(sizeof(POINTL) == 8 && sizeof(SIZEL) == 8 && sizeof(RECTL) == 16);

// Errors.

static_assert(S_OK == 0 && static_cast<DWORD>(E_FAIL) == 0x80004005);
static_assert(ERROR_SUCCESS == 0 && ERROR_FILE_NOT_FOUND == 2);
static_assert(ERROR_PATH_NOT_FOUND == 3 && ERROR_ACCESS_DENIED == 5 && ERROR_INVALID_HANDLE == 6);
static_assert(ERROR_NOT_ENOUGH_MEMORY == 8 && ERROR_INVALID_DATA == 13 && ERROR_OUTOFMEMORY == 14);
static_assert(ERROR_WRITE_FAULT == 29 && ERROR_SHARING_VIOLATION == 32);
static_assert(ERROR_NOT_SUPPORTED == 50 && ERROR_FILE_EXISTS == 80);
static_assert(ERROR_INVALID_PARAMETER == 87 && ERROR_BUFFER_OVERFLOW == 111);
static_assert(ERROR_BAD_DRIVER_LEVEL == 119 && ERROR_INSUFFICIENT_BUFFER == 122);
static_assert(ERROR_INVALID_LEVEL == 124 && ERROR_MOD_NOT_FOUND == 126);
static_assert(ERROR_PROC_NOT_FOUND == 127 && ERROR_NEGATIVE_SEEK == 131);
static_assert(ERROR_ALREADY_EXISTS == 183 && ERROR_MORE_DATA == 234 && ERROR_NO_MORE_ITEMS == 259);
static_assert(ERROR_NOT_OWNER == 288 && ERROR_MR_MID_NOT_FOUND == 317);
static_assert(ERROR_INVALID_ADDRESS == 487 && ERROR_ARITHMETIC_OVERFLOW == 534);
static_assert(ERROR_STACK_OVERFLOW == 1001 && ERROR_KEY_DELETED == 1018);
static_assert(ERROR_UNIDENTIFIED_ERROR == 1287 && ERROR_INTERNAL_ERROR == 1359);
static_assert(ERROR_NO_SYSTEM_RESOURCES == 1450 && ERROR_INVALID_PRINTER_NAME == 1801);
static_assert(FORMAT_MESSAGE_IGNORE_INSERTS == 0x200 && FORMAT_MESSAGE_FROM_SYSTEM == 0x1000);

// Kernel.

static_assert(sizeof(SECURITY_ATTRIBUTES) == 24 && sizeof(CRITICAL_SECTION) == 40);
static_assert(sizeof(SYSTEMTIME) == 16 && offsetof(SYSTEMTIME, wDay) == 6);
static_assert(sizeof(OSVERSIONINFOEXW) == 284 && offsetof(OSVERSIONINFOEXW, dwMinorVersion) == 8);
static_assert(SYNCHRONIZE == 0x00100000 && GENERIC_WRITE == 0x40000000);
static_assert(GENERIC_READ == 0x80000000 && SDDL_REVISION_1 == 1 && CP_ACP == 0 && CP_OEMCP == 1);
static_assert(CP_SYMBOL == 42 && CP_UTF7 == 65000 && CP_UTF8 == 65001);
static_assert(WC_NO_BEST_FIT_CHARS == 0x400 && LOCALE_USER_DEFAULT == 0x400);
static_assert(LCMAP_LOWERCASE == 0x100 && LCMAP_UPPERCASE == 0x200 && INFINITE == 0xFFFFFFFF);
static_assert(MUTEX_MODIFY_STATE == 1 && WAIT_OBJECT_0 == 0 && WAIT_ABANDONED == 0x80);
static_assert(WAIT_TIMEOUT == 258 && WAIT_FAILED == 0xFFFFFFFF && TLS_OUT_OF_INDEXES == 0xFFFFFFFF);
static_assert(GMEM_FIXED == 0 && GMEM_ZEROINIT == 0x40 && LMEM_FIXED == 0 && PAGE_READWRITE == 4);
static_assert(FILE_MAP_ALL_ACCESS == 0xF001F && MAX_PATH == 260 && FILE_SHARE_READ == 1);
static_assert(FILE_SHARE_WRITE == 2 && CREATE_NEW == 1 && CREATE_ALWAYS == 2 && OPEN_EXISTING == 3);
static_assert(OPEN_ALWAYS == 4 && FILE_ATTRIBUTE_DIRECTORY == 0x10);
static_assert(FILE_ATTRIBUTE_NORMAL == 0x80 && FILE_BEGIN == 0 && FILE_CURRENT == 1);
static_assert(FILE_END == 2 && INVALID_FILE_ATTRIBUTES == 0xFFFFFFFF);
static_assert(FILE_ATTRIBUTE_DEVICE == 0x40 && FILE_TYPE_UNKNOWN == 0 && FILE_TYPE_DISK == 1);
static_assert(FILE_TYPE_CHAR == 2 && FILE_TYPE_PIPE == 3);
static_assert(INVALID_FILE_SIZE == 0xFFFFFFFF && INVALID_SET_FILE_POINTER == 0xFFFFFFFF);
static_assert(DLL_PROCESS_DETACH == 0 && DLL_PROCESS_ATTACH == 1 && DLL_THREAD_ATTACH == 2);
static_assert(DLL_THREAD_DETACH == 3 && MAX_COMPUTERNAME_LENGTH == 15);
static_assert(VER_PLATFORM_WIN32_NT == 2);

// Diagnostics.

static_assert(sizeof(EXCEPTION_RECORD) == 152 &&
              offsetof(EXCEPTION_RECORD, ExceptionInformation) == 32);
static_assert(sizeof(CONTEXT) == 1232 && sizeof(MINIDUMP_EXCEPTION_INFORMATION) == 16);
static_assert(MiniDumpWithDataSegs == 0x01 && MiniDumpWithHandleData == 0x04);
static_assert(MiniDumpWithUnloadedModules == 0x20 &&
              MiniDumpWithIndirectlyReferencedMemory == 0x40);
static_assert(EVENTLOG_ERROR_TYPE == 1 && EVENTLOG_WARNING_TYPE == 2);
static_assert(EVENTLOG_INFORMATION_TYPE == 4 && EXCEPTION_DATATYPE_MISALIGNMENT == 0x80000002);
static_assert(EXCEPTION_ACCESS_VIOLATION == 0xC0000005 && EXCEPTION_IN_PAGE_ERROR == 0xC0000006);
static_assert(EXCEPTION_ILLEGAL_INSTRUCTION == 0xC000001D);
static_assert(EXCEPTION_FLT_DENORMAL_OPERAND == 0xC000008D);
static_assert(EXCEPTION_FLT_INVALID_OPERATION == 0xC0000090);
static_assert(EXCEPTION_FLT_UNDERFLOW == 0xC0000093 && EXCEPTION_INT_DIVIDE_BY_ZERO == 0xC0000094);
static_assert(EXCEPTION_INT_OVERFLOW == 0xC0000095 && EXCEPTION_STACK_OVERFLOW == 0xC00000FD);
static_assert(EXCEPTION_NONCONTINUABLE == 1 && EXCEPTION_MAXIMUM_PARAMETERS == 15);
static_assert(EXCEPTION_CONTINUE_SEARCH == 0);

// Registry.

static_assert(KEY_QUERY_VALUE == 0x1 && KEY_SET_VALUE == 0x2 && KEY_WOW64_64KEY == 0x100);
static_assert(KEY_WOW64_32KEY == 0x200 && KEY_READ == 0x20019 && KEY_WRITE == 0x20006);
static_assert(KEY_ALL_ACCESS == 0xF003F && REG_NONE == 0 && REG_SZ == 1 && REG_BINARY == 3);
static_assert(REG_DWORD == 4 && REG_MULTI_SZ == 7 && REG_OPTION_NON_VOLATILE == 0);
static_assert(REG_CREATED_NEW_KEY == 1 && REG_OPENED_EXISTING_KEY == 2);

// The spooler.

static_assert(sizeof(DEVMODEW) == 220 && DM_SPECVERSION == 0x401);
static_assert(offsetof(DEVMODEW, dmSpecVersion) == 64 && offsetof(DEVMODEW, dmSize) == 68);
static_assert(offsetof(DEVMODEW, dmDriverExtra) == 70 && offsetof(DEVMODEW, dmFields) == 72);
static_assert(offsetof(DEVMODEW, dmOrientation) == 76 && offsetof(DEVMODEW, dmPaperSize) == 78);
static_assert(offsetof(DEVMODEW, dmPaperLength) == 80 && offsetof(DEVMODEW, dmPaperWidth) == 82);
static_assert(offsetof(DEVMODEW, dmCopies) == 86 && offsetof(DEVMODEW, dmDefaultSource) == 88);
static_assert(offsetof(DEVMODEW, dmPrintQuality) == 90 && offsetof(DEVMODEW, dmColor) == 92);
static_assert(offsetof(DEVMODEW, dmDuplex) == 94 && offsetof(DEVMODEW, dmYResolution) == 96);
static_assert(offsetof(DEVMODEW, dmCollate) == 100 && offsetof(DEVMODEW, dmFormName) == 102);
static_assert(CCHDEVICENAME == 32 && CCHFORMNAME == 32);

static_assert(DM_ORIENTATION == 0x1 && DM_PAPERSIZE == 0x2 && DM_PAPERLENGTH == 0x4);
static_assert(DM_PAPERWIDTH == 0x8 && DM_SCALE == 0x10 && DM_COPIES == 0x100);
static_assert(DM_DEFAULTSOURCE == 0x200 && DM_PRINTQUALITY == 0x400 && DM_COLOR == 0x800);
static_assert(DM_DUPLEX == 0x1000 && DM_YRESOLUTION == 0x2000 && DM_TTOPTION == 0x4000);
static_assert(DM_COLLATE == 0x8000 && DM_FORMNAME == 0x10000);
static_assert(DMORIENT_PORTRAIT == 1 && DMORIENT_LANDSCAPE == 2 && DMPAPER_USER == 256);
static_assert(DMCOLOR_MONOCHROME == 1 && DMCOLOR_COLOR == 2);
static_assert(DMDUP_SIMPLEX == 1 && DMDUP_VERTICAL == 2 && DMDUP_HORIZONTAL == 3);
static_assert(DM_OUT_BUFFER == 2 && DM_IN_BUFFER == 8 && IDOK == 1);

static_assert(sizeof(COLORADJUSTMENT) == 24 && offsetof(COLORADJUSTMENT, caRedGamma) == 6);
static_assert(offsetof(COLORADJUSTMENT, caReferenceBlack) == 12);
static_assert(offsetof(COLORADJUSTMENT, caContrast) == 16);

static_assert(PRINTER_ACCESS_USE == 8 && PRINTER_ATTRIBUTE_ENABLE_BIDI == 0x800);
static_assert(sizeof(PRINTER_DEFAULTSW) == 24 && offsetof(PRINTER_DEFAULTSW, DesiredAccess) == 16);
static_assert(sizeof(PRINTER_INFO_1W) == 32 && offsetof(PRINTER_INFO_1W, pName) == 16);
static_assert(sizeof(PRINTER_INFO_2W) == 136 && offsetof(PRINTER_INFO_2W, pDevMode) == 56);
static_assert(offsetof(PRINTER_INFO_2W, Attributes) == 104);
static_assert(sizeof(PRINTER_INFO_4W) == 24 && offsetof(PRINTER_INFO_4W, pServerName) == 8);
static_assert(sizeof(DRIVER_INFO_6W) == 136 && offsetof(DRIVER_INFO_6W, pDependentFiles) == 56);
static_assert(offsetof(DRIVER_INFO_6W, ftDriverDate) == 88);
static_assert(offsetof(DRIVER_INFO_6W, pszProvider) == 128);

// Data protection.

static_assert(sizeof(DATA_BLOB) == 16 && offsetof(DATA_BLOB, pbData) == 8);
static_assert(CRYPTPROTECT_UI_FORBIDDEN == 1 && CRYPTPROTECT_LOCAL_MACHINE == 4);

// Device contexts and fonts.

static_assert(sizeof(LOGFONTW) == 92 && offsetof(LOGFONTW, lfWeight) == 16);
static_assert(offsetof(LOGFONTW, lfCharSet) == 23 && offsetof(LOGFONTW, lfFaceName) == 28);
static_assert(sizeof(TEXTMETRICW) == 60 && offsetof(TEXTMETRICW, tmAveCharWidth) == 20);
static_assert(offsetof(TEXTMETRICW, tmFirstChar) == 44 &&
              offsetof(TEXTMETRICW, tmPitchAndFamily) == 55);
static_assert(sizeof(ENUMLOGFONTEXW) == 348);
static_assert(sizeof(EXTTEXTMETRIC) == 52 && offsetof(EXTTEXTMETRIC, etmSlant) == 22);
static_assert(sizeof(ABC) == 12);
static_assert(sizeof(PANOSE) == 10);
static_assert(sizeof(GCP_RESULTSW) == 64 && offsetof(GCP_RESULTSW, lpGlyphs) == 48);
static_assert(sizeof(BITMAPINFOHEADER) == 40 && offsetof(BITMAPINFOHEADER, biBitCount) == 14);
static_assert(GDI_ERROR == 0xFFFFFFFF && MM_TEXT == 1 && LF_FACESIZE == 32);
static_assert(LF_FULLFACESIZE == 64);
static_assert(ANSI_CHARSET == 0 && DEFAULT_CHARSET == 1 && SYMBOL_CHARSET == 2);
static_assert(MAC_CHARSET == 77 && SHIFTJIS_CHARSET == 128 && HANGUL_CHARSET == 129);
static_assert(JOHAB_CHARSET == 130 && GB2312_CHARSET == 134 && CHINESEBIG5_CHARSET == 136);
static_assert(GREEK_CHARSET == 161 && TURKISH_CHARSET == 162 && VIETNAMESE_CHARSET == 163);
static_assert(HEBREW_CHARSET == 177 && ARABIC_CHARSET == 178 && BALTIC_CHARSET == 186);
static_assert(RUSSIAN_CHARSET == 204 && THAI_CHARSET == 222 && EASTEUROPE_CHARSET == 238);
static_assert(OEM_CHARSET == 255);
static_assert(FW_DONTCARE == 0 && FW_NORMAL == 400 && FW_MEDIUM == 500 && FW_SEMIBOLD == 600);
static_assert(FW_BOLD == 700);
static_assert(DEFAULT_PITCH == 0 && FIXED_PITCH == 1 && VARIABLE_PITCH == 2 && FF_DONTCARE == 0x00);
static_assert(FF_ROMAN == 0x10 && FF_SWISS == 0x20 && FF_MODERN == 0x30 && FF_SCRIPT == 0x40);
static_assert(FF_DECORATIVE == 0x50);
static_assert(TMPF_FIXED_PITCH == 0x01 && TMPF_VECTOR == 0x02 && TMPF_TRUETYPE == 0x04);
static_assert(TMPF_DEVICE == 0x08);
static_assert(OUT_DEFAULT_PRECIS == 0 && OUT_STRING_PRECIS == 1 && OUT_CHARACTER_PRECIS == 2);
static_assert(OUT_STROKE_PRECIS == 3 && CLIP_DEFAULT_PRECIS == 0 && CLIP_CHARACTER_PRECIS == 1);
static_assert(CLIP_STROKE_PRECIS == 2 && DEFAULT_QUALITY == 0 && DRAFT_QUALITY == 1);
static_assert(PROOF_QUALITY == 2);
static_assert(RASTER_FONTTYPE == 1 && DEVICE_FONTTYPE == 2 && TRUETYPE_FONTTYPE == 4);
static_assert(GCP_REORDER == 0x02 && GCP_GLYPHSHAPE == 0x10 && GCP_LIGATE == 0x20);
static_assert(ETO_OPAQUE == 0x02 && ETO_CLIPPED == 0x04 && ETO_GLYPH_INDEX == 0x10);
static_assert(QUERYESCSUPPORT == 8 && SETCOPYCOUNT == 17 && PASSTHROUGH == 19);
static_assert(R2_BLACK == 1 && R2_NOT == 6 && R2_XORPEN == 7 && R2_NOP == 11 && R2_COPYPEN == 13);
static_assert(R2_WHITE == 16);
static_assert(BLACKONWHITE == 1 && WHITEONBLACK == 2 && COLORONCOLOR == 3 && HALFTONE == 4);
static_assert(BI_RGB == 0);

// The driver interface.

static_assert(sizeof(DRVFN) == 16);
static_assert(sizeof(DRVENABLEDATA) == 16);
static_assert(sizeof(COLORINFO) == 120 && offsetof(COLORINFO, RedGamma) == 84);
static_assert(sizeof(GDIINFO) == 320 && offsetof(GDIINFO, ptlPhysOffset) == 88);
static_assert(offsetof(GDIINFO, ciDevice) == 108 && offsetof(GDIINFO, ulHTPatternSize) == 236);
static_assert(sizeof(DEVINFO) == 312 && offsetof(DEVINFO, cFonts) == 280);
static_assert(offsetof(DEVINFO, hpalDefault) == 296);
static_assert(sizeof(SURFOBJ) == 80 && offsetof(SURFOBJ, sizlBitmap) == 32);
static_assert(offsetof(SURFOBJ, lDelta) == 64 && offsetof(SURFOBJ, iBitmapFormat) == 72);
static_assert(sizeof(CLIPOBJ) == 24 && offsetof(CLIPOBJ, iDComplexity) == 20);
static_assert(sizeof(ENUMRECTS) == 20);
static_assert(sizeof(BRUSHOBJ) == 24);
static_assert(sizeof(XLATEOBJ) == 24 && offsetof(XLATEOBJ, pulXlate) == 16);
static_assert(sizeof(PATHDATA) == 16);
static_assert(sizeof(LINEATTRS) == 40 && offsetof(LINEATTRS, pstyle) == 24);
static_assert(sizeof(XFORML) == 24);
static_assert(sizeof(FONTOBJ) == 64 && offsetof(FONTOBJ, flFontType) == 12);
static_assert(sizeof(STROBJ) == 48 && offsetof(STROBJ, pgp) == 32);
static_assert(sizeof(GLYPHPOS) == 24);
static_assert(sizeof(GLYPHBITS) == 20);
static_assert(sizeof(GLYPHDATA) == 64 && offsetof(GLYPHDATA, ptqD) == 48);
static_assert(sizeof(WCRUN) == 16);
static_assert(sizeof(FD_GLYPHSET) == 32 && offsetof(FD_GLYPHSET, awcrun) == 16);
static_assert(sizeof(FD_DEVICEMETRICS) == 124 &&
              offsetof(FD_DEVICEMETRICS, lNonLinearExtLeading) == 92);
static_assert(sizeof(IFIMETRICS) == 192 && offsetof(IFIMETRICS, fwdUnitsPerEm) == 56);
static_assert(offsetof(IFIMETRICS, ptlBaseline) == 120 && offsetof(IFIMETRICS, panose) == 172);
static_assert(DDI_DRIVER_VERSION_NT4 == 0x20000 && DDI_DRIVER_VERSION_NT5 == 0x30000);
static_assert(DRVQUERY_USERMODE == 1 && DDI_ERROR == 0xFFFFFFFF && FD_ERROR == 0xFFFFFFFF);
static_assert(ED_ABORTDOC == 1 && HS_DDI_MAX == 6);
static_assert(INDEX_DrvEnablePDEV == 0 && INDEX_DrvCompletePDEV == 1 && INDEX_DrvDisablePDEV == 2);
static_assert(INDEX_DrvEnableSurface == 3 && INDEX_DrvDisableSurface == 4);
static_assert(INDEX_DrvResetPDEV == 7 && INDEX_DrvDisableDriver == 8 && INDEX_DrvDitherColor == 13);
static_assert(INDEX_DrvStrokePath == 14 && INDEX_DrvFillPath == 15);
static_assert(INDEX_DrvStrokeAndFillPath == 16 && INDEX_DrvBitBlt == 18 && INDEX_DrvCopyBits == 19);
static_assert(INDEX_DrvStretchBlt == 20 && INDEX_DrvTextOut == 23 && INDEX_DrvEscape == 24);
static_assert(INDEX_DrvQueryFont == 26 && INDEX_DrvQueryFontTree == 27);
static_assert(INDEX_DrvQueryFontData == 28 && INDEX_DrvLineTo == 31 && INDEX_DrvSendPage == 32);
static_assert(INDEX_DrvStartPage == 33 && INDEX_DrvEndDoc == 34 && INDEX_DrvStartDoc == 35);
static_assert(INDEX_DrvGetGlyphMode == 37 && INDEX_DrvQueryAdvanceWidths == 53);
static_assert(DT_RASPRINTER == 2 && TC_OP_CHARACTER == 0x01 && TC_CR_90 == 0x08);
static_assert(TC_CR_ANY == 0x10 && TC_SF_X_YINDEP == 0x20 && HT_FORMAT_1BPP == 0);
static_assert(HT_FORMAT_4BPP == 2);
static_assert(GCAPS_GEOMETRICWIDE == 0x02 && GCAPS_ALTERNATEFILL == 0x04);
static_assert(GCAPS_WINDINGFILL == 0x08 && GCAPS_HALFTONE == 0x10 && GCAPS_COLOR_DITHER == 0x20);
static_assert(GCAPS_OPAQUERECT == 0x100 && GCAPS_MONO_DITHER == 0x400);
static_assert(GCAPS_FORCEDITHER == 0x800000);
static_assert(HOOK_BITBLT == 0x001 && HOOK_STRETCHBLT == 0x002 && HOOK_TEXTOUT == 0x008);
static_assert(HOOK_STROKEPATH == 0x020 && HOOK_FILLPATH == 0x040);
static_assert(HOOK_STROKEANDFILLPATH == 0x080 && HOOK_LINETO == 0x100 && HOOK_COPYBITS == 0x400);
static_assert(BMF_1BPP == 1 && BMF_4BPP == 2 && BMF_8BPP == 3 && BMF_16BPP == 4 && BMF_24BPP == 5);
static_assert(BMF_32BPP == 6 && BMF_4RLE == 7 && BMF_8RLE == 8 && BMF_TOPDOWN == 1);
static_assert(BMF_NOZEROINIT == 2);
static_assert(PAL_INDEXED == 1 && PAL_RGB == 4 && PAL_BGR == 8 && XO_TRIVIAL == 0x01);
static_assert(XO_TABLE == 0x02 && XO_DEVICE_ICM == 0x10 && XO_HOST_ICM == 0x20);
static_assert(XO_SRCPALETTE == 1 && XO_DESTPALETTE == 2);
static_assert(DM_DEFAULT == 1 && DM_MONOCHROME == 2 && DCR_SOLID == 0 && DCR_DRIVER == 1);
static_assert(DCR_HALFTONE == 2);
static_assert(DC_TRIVIAL == 0 && DC_RECT == 1 && DC_COMPLEX == 3 && FC_RECT == 1);
static_assert(FC_COMPLEX == 3 && TC_RECTANGLES == 0 && CT_RECTANGLES == 0 && CD_ANY == 4);
static_assert(PO_BEZIERS == 1 && PO_ELLIPSE == 2 && PD_BEGINSUBPATH == 0x01);
static_assert(PD_ENDSUBPATH == 0x02 && PD_RESETSTYLE == 0x04 && PD_CLOSEFIGURE == 0x08);
static_assert(PD_BEZIERS == 0x10 && FP_ALTERNATEMODE == 1 && FP_WINDINGMODE == 2);
static_assert(LA_GEOMETRIC == 1 && LA_ALTERNATE == 2 && LA_STARTGAP == 4 && LA_STYLED == 8);
static_assert(JOIN_ROUND == 0 && JOIN_BEVEL == 1 && JOIN_MITER == 2 && ENDCAP_ROUND == 0);
static_assert(ENDCAP_SQUARE == 1 && ENDCAP_BUTT == 2);
static_assert(XF_LTOL == 0 && XF_LTOFX == 2 && GX_IDENTITY == 0 && GX_SCALE == 2);
static_assert(GX_GENERAL == 3);
static_assert(FO_TYPE_RASTER == 1 && FO_TYPE_DEVICE == 2 && FO_TYPE_TRUETYPE == 4);
static_assert(FO_POSTSCRIPT == 0x200000 && FO_HGLYPHS == 0 && FO_GLYPHBITS == 1);
static_assert(SO_FLAG_DEFAULT_PLACEMENT == 0x001 && SO_HORIZONTAL == 0x002 && SO_VERTICAL == 0x004);
static_assert(SO_REVERSED == 0x008 && SO_GLYPHINDEX_TEXTOUT == 0x100 && GS_UNICODE_HANDLES == 1);
static_assert(GS_8BIT_HANDLES == 2 && QFT_KERNPAIRS == 2 && QFT_GLYPHSET == 3);
static_assert(QFD_GLYPHANDBITMAP == 1 && QFD_GLYPHANDOUTLINE == 2 && QFD_MAXEXTENTS == 3);
static_assert(QAW_GETWIDTHS == 0 && QAW_GETEASYWIDTHS == 1);
static_assert(FM_INFO_TECH_TRUETYPE == 0x1 && FM_INFO_TECH_BITMAP == 0x2);
static_assert(FM_INFO_TECH_OUTLINE_NOT_TRUETYPE == 0x8 && FM_INFO_ARB_XFORMS == 0x10);
static_assert(FM_INFO_1BPP == 0x20 && FM_INFO_INTEGER_WIDTH == 0x800);
static_assert(FM_INFO_CONSTANT_WIDTH == 0x1000 && FM_INFO_NOT_CONTIGUOUS == 0x2000);
static_assert(FM_INFO_RIGHT_HANDED == 0x80000 && FM_INFO_INTEGRAL_SCALING == 0x100000);
static_assert(FM_INFO_90DEGREE_ROTATIONS == 0x200000 && FM_INFO_OPTICALLY_FIXED_PITCH == 0x400000);
static_assert(FM_INFO_ISOTROPIC_SCALING_ONLY == 0x1000000);
static_assert(FM_INFO_ANISOTROPIC_SCALING_ONLY == 0x2000000 && FM_SEL_ITALIC == 0x01);
static_assert(FM_SEL_UNDERSCORE == 0x02 && FM_SEL_STRIKEOUT == 0x10 && FM_SEL_BOLD == 0x20);
static_assert(FM_SEL_REGULAR == 0x40);
