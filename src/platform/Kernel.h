// Windows' kernel services: text conversion, locks, threads, memory, files, time and modules.
#pragma once

#include <cstdarg>

#include "platform/Errors.h"
#include "platform/Types.h"

#ifdef _WIN32

#include <sddl.h>

#else

// Handles and access rights.

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(-1);

inline constexpr DWORD SYNCHRONIZE = 0x00100000;
inline constexpr DWORD GENERIC_WRITE = 0x40000000;
inline constexpr DWORD GENERIC_READ = 0x80000000;
inline constexpr DWORD SDDL_REVISION_1 = 1;

struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  void* lpSecurityDescriptor;
  BOOL bInheritHandle;
};

extern "C" {
BOOL CloseHandle(HANDLE handle);
BOOL ConvertStringSecurityDescriptorToSecurityDescriptorW(const WCHAR* text, DWORD revision,
                                                          void** descriptor, ULONG* size);
}

// Text and arithmetic.

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_OEMCP = 1;
inline constexpr UINT CP_SYMBOL = 42;
inline constexpr UINT CP_UTF7 = 65000;
inline constexpr UINT CP_UTF8 = 65001;
inline constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x400;
inline constexpr DWORD LOCALE_USER_DEFAULT = 0x400;
inline constexpr DWORD LCMAP_LOWERCASE = 0x100;
inline constexpr DWORD LCMAP_UPPERCASE = 0x200;

extern "C" {
UINT GetACP();
UINT GetOEMCP();
int MultiByteToWideChar(UINT code_page, DWORD flags, const char* text, int length, WCHAR* buffer,
                        int capacity);
int WideCharToMultiByte(UINT code_page, DWORD flags, const WCHAR* text, int length, char* buffer,
                        int capacity, const char* default_character, BOOL* used_default);
BOOL IsDBCSLeadByteEx(UINT code_page, BYTE byte);
int LCMapStringW(DWORD locale, DWORD flags, const WCHAR* text, int length, WCHAR* buffer,
                 int capacity);
int wvsprintfA(char* buffer, const char* format, va_list arguments);
int wvsprintfW(WCHAR* buffer, const WCHAR* format, va_list arguments);
int MulDiv(int number, int numerator, int denominator);
}

// Locks and threads.

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD MUTEX_MODIFY_STATE = 1;
inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_ABANDONED = 0x80;
inline constexpr DWORD WAIT_TIMEOUT = 258;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
inline constexpr DWORD TLS_OUT_OF_INDEXES = 0xFFFFFFFF;

struct CRITICAL_SECTION {
  ULONG_PTR opaque[5];
};

extern "C" {
void InitializeCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);
HANDLE CreateMutexExW(SECURITY_ATTRIBUTES* security, const WCHAR* name, DWORD flags, DWORD access);
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
BOOL ReleaseMutex(HANDLE mutex);
DWORD TlsAlloc();
void* TlsGetValue(DWORD index);
BOOL TlsSetValue(DWORD index, void* value);
BOOL TlsFree(DWORD index);
DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();
HANDLE GetCurrentProcess();
}

// Memory.

using HGLOBAL = void*;
using HLOCAL = void*;

inline constexpr UINT GMEM_FIXED = 0;
inline constexpr UINT GMEM_ZEROINIT = 0x40;
inline constexpr UINT LMEM_FIXED = 0;
inline constexpr DWORD PAGE_READWRITE = 4;
inline constexpr DWORD FILE_MAP_ALL_ACCESS = 0xF001F;

extern "C" {
HGLOBAL GlobalAlloc(UINT flags, SIZE_T size);
HGLOBAL GlobalFree(HGLOBAL memory);
HLOCAL LocalAlloc(UINT flags, SIZE_T size);
HLOCAL LocalFree(HLOCAL memory);
HANDLE CreateFileMappingW(HANDLE file, SECURITY_ATTRIBUTES* security, DWORD protection,
                          DWORD size_high, DWORD size_low, const WCHAR* name);
HANDLE OpenFileMappingW(DWORD access, BOOL inherit, const WCHAR* name);
void* MapViewOfFile(HANDLE mapping, DWORD access, DWORD offset_high, DWORD offset_low, SIZE_T size);
BOOL UnmapViewOfFile(const void* view);
}

// Files.

inline constexpr int MAX_PATH = 260;
inline constexpr DWORD FILE_SHARE_READ = 1;
inline constexpr DWORD FILE_SHARE_WRITE = 2;
inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD OPEN_ALWAYS = 4;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_DEVICE = 0x40;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD FILE_TYPE_UNKNOWN = 0;
inline constexpr DWORD FILE_TYPE_DISK = 1;
inline constexpr DWORD FILE_TYPE_CHAR = 2;
inline constexpr DWORD FILE_TYPE_PIPE = 3;
inline constexpr DWORD FILE_BEGIN = 0;
inline constexpr DWORD FILE_CURRENT = 1;
inline constexpr DWORD FILE_END = 2;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
inline constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;
inline constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;

struct OVERLAPPED;

extern "C" {
HANDLE CreateFileW(const WCHAR* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                   DWORD disposition, DWORD attributes, HANDLE model);
BOOL ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read, OVERLAPPED* overlapped);
BOOL WriteFile(HANDLE file, const void* bytes, DWORD count, DWORD* written, OVERLAPPED* overlapped);
DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distance_high, DWORD origin);
BOOL SetEndOfFile(HANDLE file);
DWORD GetFileSize(HANDLE file, DWORD* size_high);
DWORD GetFileType(HANDLE file);
DWORD GetFileAttributesW(const WCHAR* path);
BOOL CreateDirectoryW(const WCHAR* path, SECURITY_ATTRIBUTES* security);
}

// Time.

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

union LARGE_INTEGER {
  LONGLONG QuadPart;
};

extern "C" {
DWORD GetTickCount();
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
void GetLocalTime(SYSTEMTIME* time);
void Sleep(DWORD milliseconds);
}

// Modules and the system.

using FARPROC = LONG_PTR (*)();

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;
inline constexpr DWORD DLL_THREAD_ATTACH = 2;
inline constexpr DWORD DLL_THREAD_DETACH = 3;
inline constexpr DWORD MAX_COMPUTERNAME_LENGTH = 15;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFOW;

struct OSVERSIONINFOEXW {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  WCHAR szCSDVersion[128];
  WORD wServicePackMajor;
  WORD wServicePackMinor;
  WORD wSuiteMask;
  BYTE wProductType;
  BYTE wReserved;
};

extern "C" {
HMODULE LoadLibraryW(const WCHAR* path);
FARPROC GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);
DWORD GetModuleFileNameW(HMODULE module, WCHAR* buffer, DWORD capacity);
UINT GetSystemDirectoryW(WCHAR* buffer, UINT capacity);
BOOL GetComputerNameW(WCHAR* buffer, DWORD* length);
BOOL GetVersionExW(OSVERSIONINFOW* version);
}

#endif
