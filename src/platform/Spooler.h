// The print spooler: queues, their drivers and data, the DEVMODE, and the bytes of a job.
#pragma once

#include "platform/Types.h"

#ifdef _WIN32

#include <winspool.h>

// The driver calls the ...W functions by their full names.
#undef GetForm
#undef GetJob
#undef GetPrinter
#undef GetPrinterData
#undef GetPrinterDriver
#undef SetForm
#undef SetJob
#undef SetPort
#undef SetPrinter
#undef SetPrinterData

#else

using HWND = struct WindowObject*;

inline constexpr int CCHDEVICENAME = 32;
inline constexpr int CCHFORMNAME = 32;

// The settings of a print job: `dmSize` public bytes, then `dmDriverExtra` bytes of the driver's.
struct DEVMODEW {
  WCHAR dmDeviceName[CCHDEVICENAME];
  WORD dmSpecVersion;
  WORD dmDriverVersion;
  WORD dmSize;
  WORD dmDriverExtra;
  DWORD dmFields;
  SHORT dmOrientation;
  SHORT dmPaperSize;
  SHORT dmPaperLength;
  SHORT dmPaperWidth;
  SHORT dmScale;
  SHORT dmCopies;
  SHORT dmDefaultSource;
  SHORT dmPrintQuality;
  SHORT dmColor;
  SHORT dmDuplex;
  SHORT dmYResolution;
  SHORT dmTTOption;
  SHORT dmCollate;
  WCHAR dmFormName[CCHFORMNAME];
  WORD dmLogPixels;
  DWORD unused[13];
};

inline constexpr WORD DM_SPECVERSION = 0x0401;

inline constexpr DWORD DM_ORIENTATION = 0x1;
inline constexpr DWORD DM_PAPERSIZE = 0x2;
inline constexpr DWORD DM_PAPERLENGTH = 0x4;
inline constexpr DWORD DM_PAPERWIDTH = 0x8;
inline constexpr DWORD DM_SCALE = 0x10;
inline constexpr DWORD DM_COPIES = 0x100;
inline constexpr DWORD DM_DEFAULTSOURCE = 0x200;
inline constexpr DWORD DM_PRINTQUALITY = 0x400;
inline constexpr DWORD DM_COLOR = 0x800;
inline constexpr DWORD DM_DUPLEX = 0x1000;
inline constexpr DWORD DM_YRESOLUTION = 0x2000;
inline constexpr DWORD DM_TTOPTION = 0x4000;
inline constexpr DWORD DM_COLLATE = 0x8000;
inline constexpr DWORD DM_FORMNAME = 0x10000;

inline constexpr int DMORIENT_PORTRAIT = 1;
inline constexpr int DMORIENT_LANDSCAPE = 2;
inline constexpr int DMPAPER_USER = 256;
inline constexpr int DMCOLOR_MONOCHROME = 1;
inline constexpr int DMCOLOR_COLOR = 2;
inline constexpr int DMDUP_SIMPLEX = 1;
inline constexpr int DMDUP_VERTICAL = 2;
inline constexpr int DMDUP_HORIZONTAL = 3;

inline constexpr DWORD DM_OUT_BUFFER = 2;
inline constexpr DWORD DM_IN_BUFFER = 8;
inline constexpr int IDOK = 1;

struct COLORADJUSTMENT {
  WORD caSize;
  WORD caFlags;
  WORD caIlluminantIndex;
  WORD caRedGamma;
  WORD caGreenGamma;
  WORD caBlueGamma;
  WORD caReferenceBlack;
  WORD caReferenceWhite;
  SHORT caContrast;
  SHORT caBrightness;
  SHORT caColorfulness;
  SHORT caRedGreenTint;
};

inline constexpr DWORD PRINTER_ACCESS_USE = 0x8;
inline constexpr DWORD PRINTER_ATTRIBUTE_ENABLE_BIDI = 0x800;

struct PRINTER_DEFAULTSW {
  WCHAR* pDatatype;
  DEVMODEW* pDevMode;
  DWORD DesiredAccess;
};

struct PRINTER_INFO_1W {
  DWORD Flags;
  WCHAR* pDescription;
  WCHAR* pName;
  WCHAR* pComment;
};

struct PRINTER_INFO_2W {
  WCHAR* pServerName;
  WCHAR* pPrinterName;
  WCHAR* pShareName;
  WCHAR* pPortName;
  WCHAR* pDriverName;
  WCHAR* pComment;
  WCHAR* pLocation;
  DEVMODEW* pDevMode;
  WCHAR* pSepFile;
  WCHAR* pPrintProcessor;
  WCHAR* pDatatype;
  WCHAR* pParameters;
  void* pSecurityDescriptor;
  DWORD Attributes;
  DWORD unused[7];
};

struct PRINTER_INFO_4W {
  WCHAR* pPrinterName;
  WCHAR* pServerName;
  DWORD Attributes;
};

struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

struct DRIVER_INFO_6W {
  DWORD cVersion;
  WCHAR* pName;
  WCHAR* pEnvironment;
  WCHAR* pDriverPath;
  WCHAR* pDataFile;
  WCHAR* pConfigFile;
  WCHAR* pHelpFile;
  WCHAR* pDependentFiles;
  WCHAR* pMonitorName;
  WCHAR* pDefaultDataType;
  WCHAR* pszzPreviousNames;
  FILETIME ftDriverDate;
  ULONGLONG dwlDriverVersion;
  WCHAR* pszMfgName;
  WCHAR* pszOEMUrl;
  WCHAR* pszHardwareID;
  WCHAR* pszProvider;
};

extern "C" {

BOOL OpenPrinterW(WCHAR* name, HANDLE* printer, PRINTER_DEFAULTSW* defaults);
BOOL ClosePrinter(HANDLE printer);
BOOL GetPrinterW(HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed);
BOOL GetPrinterDriverW(HANDLE printer, WCHAR* environment, DWORD level, BYTE* buffer, DWORD size,
                       DWORD* needed);

// These three answer an error code.
DWORD GetPrinterDataW(HANDLE printer, WCHAR* name, DWORD* type, BYTE* data, DWORD size,
                      DWORD* needed);
DWORD GetPrinterDataExW(HANDLE printer, const WCHAR* key, const WCHAR* name, DWORD* type,
                        BYTE* data, DWORD size, DWORD* needed);
DWORD SetPrinterDataW(HANDLE printer, WCHAR* name, DWORD type, BYTE* data, DWORD size);

// With mode 0 the size of the queue's DEVMODE, otherwise IDOK; negative on failure.
LONG DocumentPropertiesW(HWND window, HANDLE printer, WCHAR* device_name, DEVMODEW* output,
                         DEVMODEW* input, DWORD mode);
BOOL WritePrinter(HANDLE printer, void* data, DWORD size, DWORD* written);

}  // extern "C"

#endif
