// The Japanese and Chinese forms of text that double-byte printer fonts need. A lead byte that ends
// a text is taken alone: it becomes the substitute character in JIS and is copied otherwise.
#pragma once

#include <string>
#include <string_view>

namespace kestrun {

enum class SingleBytes { Keep, Widen };

// Shift_JIS to JIS X 0208 pairs. What has no pair becomes 21 79.
std::string SjisToJis(std::string_view text, SingleBytes single_bytes);
// The same with widening, except that an ASCII character is written as ')' and itself.
std::string SjisToJisWithAscii(std::string_view text);
// Shift_JIS with its single-byte characters in their full-width forms.
std::string WidenSjisSingleBytes(std::string_view text);
// Code page 936 with ASCII in its full-width forms, and without control characters.
std::string WidenAsciiToEucRow3(std::string_view text);

}  // namespace kestrun
