// The toolchain's <windows.h>, without the macros that would rename the driver's own operations.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define UNICODE
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// The driver calls the ...W and ...A functions by their full names.
#undef CreateDirectory
#undef CreateFile
#undef CreateFont
#undef DeleteFile
#undef DrawText
#undef FindResource
#undef FormatMessage
#undef GetCharWidth
#undef GetClassName
#undef GetComputerName
#undef GetCurrentTime
#undef GetMessage
#undef GetModuleFileName
#undef GetObject
#undef GetTextMetrics
#undef LoadString
#undef ReportEvent
#undef StartDoc
#undef TextOut
#undef far
#undef near
