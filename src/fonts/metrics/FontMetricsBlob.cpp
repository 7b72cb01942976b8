/*
 * Keeps the font list of a printer as one flat run of bytes in a store shared across the process.
 * Writers append to the bytes and Store hands them over; Load fetches them and rewinds the read
 * position. Nothing in the bytes marks one value from the next, so reads must repeat the order and
 * types of the writes.
 */
#include "fonts/metrics/FontMetricsBlob.h"

#include "model/PrinterModelDataStorage.h"

namespace kestrun {

bool FontMetricsBlob::Load(uint32_t stamp) {
  {
    const PrinterModelDataStorage::Lock lock;
    // The stamp is checked under the same lock as the fetch, so both see one state of the store.
    const bool current = PrinterModelDataStorage::HoldsVersion(stamp);
    bytes_ = current ? PrinterModelDataStorage::Get(key_).value_or(Bytes()) : Bytes();
  }
  position_ = 0;
  return !bytes_.empty();
}

void FontMetricsBlob::Store(uint32_t stamp) const {
  const PrinterModelDataStorage::Lock lock;
  if (PrinterModelDataStorage::HoldsVersion(stamp)) PrinterModelDataStorage::Set(key_, bytes_);
}

void FontMetricsBlob::WriteBlock(ByteView block) {
  WriteInt(static_cast<uint32_t>(block.size()));
  AppendBytes(bytes_, block);
}

void FontMetricsBlob::WriteString(const OString& text) {
  const WideView units = text.Wide();
  WriteBlock({reinterpret_cast<const uint8_t*>(units.data()), units.size() * sizeof(WCHAR)});
}

uint32_t FontMetricsBlob::ReadInt() {
  uint32_t value = 0;
  Read(value);
  return value;
}

ByteView FontMetricsBlob::ReadBlock() { return ReadBytes(ReadInt()); }

OString FontMetricsBlob::ReadString(uint32_t code_page) {
  const ByteView block = ReadBlock();
  if (block.empty()) return {};
  return {ByteReader(block).BoundedWideTextAt(0), code_page};
}

ByteView FontMetricsBlob::ReadBytes(size_t count) {
  const ByteView bytes = ByteReader(bytes_).BytesAt(position_, count).value_or(ByteView());
  // Moves on only by what was found: a count that does not fit gives an empty view and leaves the
  // position alone.
  position_ += bytes.size();
  return bytes;
}

}  // namespace kestrun
