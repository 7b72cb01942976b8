// Windows' data protection, which keeps stored passwords unreadable off this machine.
#pragma once

#include "platform/Types.h"

#ifdef _WIN32

#include <wincrypt.h>

#else

struct DATA_BLOB {
  DWORD cbData;
  BYTE* pbData;
};

struct CRYPTPROTECT_PROMPTSTRUCT;

inline constexpr DWORD CRYPTPROTECT_UI_FORBIDDEN = 0x1;
inline constexpr DWORD CRYPTPROTECT_LOCAL_MACHINE = 0x4;

extern "C" {

// The caller frees the bytes of `output` with LocalFree.
BOOL CryptProtectData(DATA_BLOB* input, const WCHAR* description, DATA_BLOB* entropy,
                      void* reserved, CRYPTPROTECT_PROMPTSTRUCT* prompt, DWORD flags,
                      DATA_BLOB* output);
BOOL CryptUnprotectData(DATA_BLOB* input, WCHAR** description, DATA_BLOB* entropy, void* reserved,
                        CRYPTPROTECT_PROMPTSTRUCT* prompt, DWORD flags, DATA_BLOB* output);

}  // extern "C"

#endif
