#include "printticket/DevmodeWrapper.h"

#include "foundation/containers/ByteReader.h"
#include "platform/Spooler.h"

namespace kestrun::PrintTicket {

bool DevmodeWrapper::SetDevmode(ByteView bytes) {
  const ByteReader reader(bytes);
  const auto size = reader.At<uint16_t>(offsetof(DEVMODEW, dmSize));
  const auto extra = reader.At<uint16_t>(offsetof(DEVMODEW, dmDriverExtra));
  const auto whole = size && extra ? reader.BytesAt(0, size_t{*size} + *extra) : std::nullopt;
  devmode_ = whole ? Bytes(whole->begin(), whole->end()) : Bytes();
  return whole.has_value();
}

}  // namespace kestrun::PrintTicket
