#include "foundation/math/Crc32.h"

#include <zlib.h>

#include "foundation/text/OStringArray.h"

namespace kestrun {

uint32_t Crc32Compute(ByteView bytes, uint32_t start) {
  // Given a null pointer, zlib would answer 0 and not the start value.
  if (bytes.empty()) return start;
  return static_cast<uint32_t>(crc32_z(start, bytes.data(), bytes.size()));
}

Crc32& Crc32::UpdateString(const OString& text) {
  const WideView wide = text.Wide();
  return Update({reinterpret_cast<const uint8_t*>(wide.data()), (wide.size() + 1) * sizeof(WCHAR)});
}

Crc32& Crc32::UpdateStringArray(const OStringArray& texts) {
  for (const OString& text : texts) UpdateString(text);
  return *this;
}

}  // namespace kestrun
