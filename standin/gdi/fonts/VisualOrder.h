#pragma once

#include <string>
#include <string_view>

namespace standin {

// Whether a character only opens or closes an embedding, U+202A to U+202C.
bool IsDirectionMark(char16_t character);

// A left-to-right line in the order in which it is seen: right-to-left runs are reversed and their
// brackets mirrored, while numbers still read from the left. Arabic letters are not joined.
std::u16string ToVisualOrder(std::u16string_view text);

}  // namespace standin
