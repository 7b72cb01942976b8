/*
 * Copies a self-sized block out of a longer buffer; input too short to hold the size word counts
 * as size 0 and so yields nothing.
 */
#include "model/capabilities/SizedBlock.h"

#include "foundation/containers/ByteReader.h"

namespace kestrun {

std::optional<Bytes> DuplicateSizedBlock(ByteView available) {
  const ByteReader reader(available);
  const uint16_t size = reader.At<uint16_t>(0).value_or(0);
  const std::optional<ByteView> block = reader.BytesAt(0, size);
  if (size < sizeof size || !block) return std::nullopt;
  return Bytes(block->begin(), block->end());
}

}  // namespace kestrun
