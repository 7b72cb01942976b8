// Windows' event log, debugger output, structured exceptions and crash dumps.
#pragma once

#include "platform/Kernel.h"

#ifdef _WIN32

#include <dbghelp.h>

#else

// The event log and the debugger.

inline constexpr WORD EVENTLOG_ERROR_TYPE = 1;
inline constexpr WORD EVENTLOG_WARNING_TYPE = 2;
inline constexpr WORD EVENTLOG_INFORMATION_TYPE = 4;

extern "C" {
HANDLE RegisterEventSourceW(const WCHAR* server, const WCHAR* source);
BOOL ReportEventW(HANDLE source, WORD type, WORD category, DWORD id, void* user, WORD text_count,
                  DWORD data_size, const WCHAR** texts, void* data);
BOOL DeregisterEventSource(HANDLE source);
void OutputDebugStringW(const WCHAR* text);
}

// Structured exceptions.

inline constexpr DWORD EXCEPTION_DATATYPE_MISALIGNMENT = 0x80000002;
inline constexpr DWORD EXCEPTION_ACCESS_VIOLATION = 0xC0000005;
inline constexpr DWORD EXCEPTION_IN_PAGE_ERROR = 0xC0000006;
inline constexpr DWORD EXCEPTION_ILLEGAL_INSTRUCTION = 0xC000001D;
inline constexpr DWORD EXCEPTION_FLT_DENORMAL_OPERAND = 0xC000008D;
inline constexpr DWORD EXCEPTION_FLT_INVALID_OPERATION = 0xC0000090;
inline constexpr DWORD EXCEPTION_FLT_UNDERFLOW = 0xC0000093;
inline constexpr DWORD EXCEPTION_INT_DIVIDE_BY_ZERO = 0xC0000094;
inline constexpr DWORD EXCEPTION_INT_OVERFLOW = 0xC0000095;
inline constexpr DWORD EXCEPTION_STACK_OVERFLOW = 0xC00000FD;

inline constexpr DWORD EXCEPTION_NONCONTINUABLE = 1;
inline constexpr DWORD EXCEPTION_MAXIMUM_PARAMETERS = 15;
inline constexpr LONG EXCEPTION_CONTINUE_SEARCH = 0;

struct EXCEPTION_RECORD {
  DWORD ExceptionCode;
  DWORD ExceptionFlags;
  EXCEPTION_RECORD* ExceptionRecord;
  void* ExceptionAddress;
  DWORD NumberParameters;
  ULONG_PTR ExceptionInformation[EXCEPTION_MAXIMUM_PARAMETERS];
};

// The processor's registers. The driver only hands them on.
struct alignas(16) CONTEXT {
  BYTE opaque[1232];
};

struct EXCEPTION_POINTERS {
  EXCEPTION_RECORD* ExceptionRecord;
  CONTEXT* ContextRecord;
};

using PVECTORED_EXCEPTION_HANDLER = LONG (*)(EXCEPTION_POINTERS*);

extern "C" {
void RaiseException(DWORD code, DWORD flags, DWORD parameter_count, const ULONG_PTR* parameters);
void* AddVectoredExceptionHandler(ULONG first, PVECTORED_EXCEPTION_HANDLER handler);
ULONG RemoveVectoredExceptionHandler(void* registration);
BOOL SetThreadStackGuarantee(ULONG* size);
}

// Crash dumps.

enum MINIDUMP_TYPE {
  MiniDumpWithDataSegs = 0x01,
  MiniDumpWithHandleData = 0x04,
  MiniDumpWithUnloadedModules = 0x20,
  MiniDumpWithIndirectlyReferencedMemory = 0x40,
};

#pragma pack(push, 4)
struct MINIDUMP_EXCEPTION_INFORMATION {
  DWORD ThreadId;
  EXCEPTION_POINTERS* ExceptionPointers;
  BOOL ClientPointers;
};
#pragma pack(pop)

#endif

namespace kestrun {

// The two functions that are looked up in libraries loaded on demand.
using MiniDumpWriteDumpFunction = BOOL WINAPI(HANDLE process, DWORD process_id, HANDLE file,
                                              MINIDUMP_TYPE type,
                                              MINIDUMP_EXCEPTION_INFORMATION* exception,
                                              void* user_streams, void* callback);
using SHGetFolderPathWFunction = HRESULT WINAPI(void* window, int folder, HANDLE token, DWORD flags,
                                                WCHAR* path);

}  // namespace kestrun
