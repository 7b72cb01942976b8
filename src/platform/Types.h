// Windows' basic types, and the UTF-16 text types that go with them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#ifdef _WIN32

#include "platform/windows/SystemHeaders.h"

#else

using BOOL = int;
using BYTE = std::uint8_t;
using CHAR = char;
using WCHAR = char16_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using WORD = std::uint16_t;
using INT = int;
using UINT = unsigned;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using DWORD = std::uint32_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using SIZE_T = std::size_t;
using HANDLE = void*;
using HMODULE = struct ModuleObject*;
using HINSTANCE = HMODULE;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

struct POINTL {
  LONG x;
  LONG y;
};

struct SIZEL {
  LONG cx;
  LONG cy;
};

struct RECTL {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

#define WINAPI
#define CALLBACK
#define APIENTRY

// A text or character literal of WCHARs.
#define TEXT(literal) u##literal

#endif

namespace kestrun {

using WideString = std::basic_string<WCHAR>;
using WideView = std::basic_string_view<WCHAR>;

}  // namespace kestrun
