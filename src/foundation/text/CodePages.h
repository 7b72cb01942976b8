// Conversion between narrow text in a code page and UTF-16.
#pragma once

#include <span>

#include "platform/Types.h"

namespace kestrun {

// The system's ANSI code page, whichever it is at the moment of use.
inline constexpr uint32_t kAnsiCodePage = 0;
inline constexpr uint32_t kShiftJisCodePage = 932;
// The driver's own UTF-8, see WideToUtf8.
inline constexpr uint32_t kUtf8CodePage = 1208;
// Every byte is the character of the same number.
inline constexpr uint32_t kByteCodePage = 64999;

// The single-byte ANSI code pages of Windows: Thai, and 1250 to 1258.
constexpr bool IsSingleByteWindowsCodePage(uint32_t code_page) {
  return code_page == 874 || (code_page >= 1250 && code_page <= 1258);
}

constexpr bool IsDbcsCodePage(uint32_t code_page) {
  return code_page == 932 || code_page == 936 || code_page == 949 || code_page == 950 ||
         code_page == 1361 || code_page == 54936;
}

// Whether a character may take several bytes in this code page, which may be kAnsiCodePage.
bool IsMultiByteCodePage(uint32_t code_page);

// A text that the system cannot convert, as in a code page that it lacks, comes out empty.
WideString NarrowToWide(std::string_view text, uint32_t code_page);
std::string WideToNarrow(WideView text, uint32_t code_page);

// Encodes each unit on its own, so a surrogate pair becomes two sequences of three bytes. Printers
// are sent exactly these bytes.
std::string WideToUtf8(WideView text);
// Decodes up to the first NUL. Continuation bytes are not checked, a sequence of four bytes gives a
// surrogate pair, and one that the end of the text cuts short is dropped.
WideString Utf8ToWide(std::string_view text);

// Turns UTF-16 little-endian into big-endian or back, up to the first NUL.
void SwapWideBytes(std::span<WCHAR> text);

}  // namespace kestrun
