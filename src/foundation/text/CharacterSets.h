// Names of encodings, and GDI's character sets.
#pragma once

#include "foundation/text/OString.h"

namespace kestrun {

// What CodePageToCharset and CodePageToCharsetAlt answer for a code page that they don't know.
inline constexpr uint8_t kNoCharset = 255;

// The name under which the model database knows an encoding, such as "932" for "Shift_JIS"; empty
// when it has none.
OString CanonicalEncodingName(const OString& name);
bool IsAsciiEncodingName(const OString& name);

// 0 for an unknown character set.
uint32_t CharsetToCodePage(uint8_t charset);
// For Windows code pages.
uint8_t CodePageToCharset(uint32_t code_page);
// For OEM code pages.
uint8_t CodePageToCharsetAlt(uint32_t code_page);
bool IsDbcsCharset(uint8_t charset);

}  // namespace kestrun
