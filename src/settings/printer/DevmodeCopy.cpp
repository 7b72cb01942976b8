#include "settings/printer/DevmodeCopy.h"

#include "foundation/containers/ByteReader.h"

namespace kestrun {
namespace {

size_t GetWholeSize(const DEVMODEW& devmode) {
  return size_t{devmode.dmSize} + devmode.dmDriverExtra;
}

}  // namespace

ByteView GetDevmodeBytes(const DEVMODEW& devmode) {
  return {BytesOf(devmode).data(), GetWholeSize(devmode)};
}

ByteSpan GetDevmodeBytes(DEVMODEW& devmode) {
  return {WritableBytesOf(devmode).data(), GetWholeSize(devmode)};
}

DevmodeCopy::DevmodeCopy(ByteView bytes) {
  const size_t size = GetWholeSize(ByteReader(bytes).PaddedAt<DEVMODEW>(0));
  if (size == 0 || size > bytes.size()) return;
  records_.resize((size + sizeof(DEVMODEW) - 1) / sizeof(DEVMODEW));
  std::memcpy(records_.data(), bytes.data(), size);
}

}  // namespace kestrun
