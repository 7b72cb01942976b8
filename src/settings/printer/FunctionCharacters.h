// Printer command text: bytes written readably with a function character, such as "^<STX>L^M".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrun {

class IncludedFileBudget;

// The bytes that `text` stands for, NULs among them; the text itself ends at its first NUL. With
// "^" as the function character (0 for none):
//
//   ^^  a "^"       ^#1B  a byte in hexadecimal     ^<STX>, ^B  a control code     ^0  a NUL
//   ^-  drop a line break at the end       ^&  drop the others       ^"  the rest is plain text
//   ^?FILE  as the whole text: the expanded contents of the file; nothing if it cannot be read
//
// `character_set` is a Windows character set; the second byte of its double-byte characters is
// never taken for a function character or a line break. Files are paid for from the job's
// `budget`, or, without one, from one of this text's own.
std::string ExpandFunctionCharacters(std::string_view text, char function_character,
                                     uint8_t character_set, IncludedFileBudget& budget);
std::string ExpandFunctionCharacters(std::string_view text, char function_character,
                                     uint8_t character_set = 0,
                                     IncludedFileBudget* budget = nullptr);

}  // namespace kestrun
