#pragma once

#include <string>
#include <string_view>

#include "platform/Kernel.h"

namespace standin {

// What to do about characters that a code page lacks.
struct Substitution {
  bool best_fit = true;                     // Whether a similar character may stand in.
  const char* default_character = nullptr;  // Null for "?".
  bool default_used = false;
};

// Converts between one code page and UTF-16. A codec may be used by many threads at once.
class Codec {
 public:
  // Null for a code page that the host does not know. The codec lives as long as the process.
  static const Codec* Find(UINT code_page);

  virtual ~Codec() = default;

  virtual std::u16string Decode(std::string_view bytes) const = 0;
  virtual std::string Encode(std::u16string_view text, Substitution& substitution) const = 0;
};

bool IsLeadByte(UINT code_page, uint8_t byte);

}  // namespace standin
