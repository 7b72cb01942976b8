// The sizes, offsets and constants that the driver relies on. This file compiles for both targets,
// which proves that our declarations agree with Windows.
#include <cstddef>

#include "platform/Diagnostics.h"
#include "platform/Kernel.h"
#include "platform/Registry.h"

// Basic types.

static_assert(sizeof(WCHAR) == 2 && sizeof(LONG) == 4 && sizeof(DWORD) == 4 && sizeof(BOOL) == 4);
static_assert(sizeof(HANDLE) == 8 && sizeof(ULONG_PTR) == 8);
static_assert(sizeof(POINTL) == 8 && sizeof(SIZEL) == 8 && sizeof(RECTL) == 16);

// Errors.

static_assert(S_OK == 0 && ERROR_SUCCESS == 0 && ERROR_FILE_NOT_FOUND == 2);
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
static_assert(INVALID_FILE_SIZE == 0xFFFFFFFF && INVALID_SET_FILE_POINTER == 0xFFFFFFFF);
static_assert(DLL_PROCESS_DETACH == 0 && DLL_PROCESS_ATTACH == 1 && DLL_THREAD_ATTACH == 2);
static_assert(DLL_THREAD_DETACH == 3 && MAX_COMPUTERNAME_LENGTH == 15);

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
