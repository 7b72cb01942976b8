// Compiled for both targets, so our spooler declarations are known to agree with Windows'.
#include <cstddef>

#include "platform/Crypto.h"
#include "platform/Spooler.h"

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

static_assert(sizeof(DATA_BLOB) == 16 && offsetof(DATA_BLOB, pbData) == 8);
static_assert(CRYPTPROTECT_UI_FORBIDDEN == 1 && CRYPTPROTECT_LOCAL_MACHINE == 4);
