#include "gdi/graphics/dither/RowPacking.h"

#include <bit>
#include <cstring>

namespace kestrun {
namespace {

// The product carries the low bit of each of up to eight bytes into its own top byte.
uint8_t GatherBits(const uint8_t* indices, size_t count) {
  static_assert(std::endian::native == std::endian::little);
  constexpr uint64_t kGatherer = 0x8040201008040201;
  uint64_t bytes = 0;
  std::memcpy(&bytes, indices, count);
  return static_cast<uint8_t>(bytes * kGatherer >> 56);
}

}  // namespace

void PackBits(ByteView indices, ByteSpan row) {
  const size_t whole = indices.size() / 8;
  for (size_t at = 0; at < whole; ++at) row[at] = GatherBits(&indices[at * 8], 8);
  if (const size_t rest = indices.size() % 8) row[whole] = GatherBits(&indices[whole * 8], rest);
}

void PackNibbles(ByteView indices, ByteSpan row) {
  const size_t whole = indices.size() / 2;
  for (size_t at = 0; at < whole; ++at)
    row[at] = static_cast<uint8_t>(indices[at * 2] << 4 | indices[at * 2 + 1]);
  if (indices.size() % 2 != 0) row[whole] = static_cast<uint8_t>(indices.back() << 4);
}

}  // namespace kestrun
