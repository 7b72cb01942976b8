#pragma once

#include <array>

#include "foundation/containers/ByteReader.h"
#include "platform/Kernel.h"

namespace kestrun {

// An application's side of the shared block of a print-ticket request.
class TicketBlock {
 public:
  static constexpr const WCHAR* kName = TEXT("ticket block");
  static constexpr uint32_t kFullSize = 4194304;
  // Operation, DEVMODE offset and size, XML offset and size, reserved.
  using Header = std::array<uint32_t, 6>;

  explicit TicketBlock(uint32_t size = kFullSize)
      : mapping_(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, kName)),
        bytes_(static_cast<uint8_t*>(MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, size)),
               size) {}
  TicketBlock(const TicketBlock&) = delete;
  TicketBlock& operator=(const TicketBlock&) = delete;
  ~TicketBlock() {
    UnmapViewOfFile(bytes_.data());
    CloseHandle(mapping_);
  }

  ByteSpan GetBytes() const { return bytes_; }
  Header GetHeader() const { return ByteReader(bytes_).PaddedAt<Header>(0); }
  void SetHeader(const Header& header) { Store(0, BytesOf(header)); }
  void Store(size_t offset, ByteView bytes) { StoreBytes(bytes_, offset, bytes); }

 private:
  HANDLE mapping_;
  ByteSpan bytes_;
};

}  // namespace kestrun
