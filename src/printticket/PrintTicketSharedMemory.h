#pragma once

#include "foundation/containers/Bytes.h"
#include "printticket/DevmodeWrapper.h"
#include "printticket/xml/XmlDocument.h"

namespace kestrun {

enum class PrintTicketOperation : uint32_t {
  None,
  GetCapabilities,
  ValidateTicket,
  DevmodeToTicket,
  TicketToDevmode,
};

// The head of the shared block. Offsets count from the block's start; a size of 0 means "none".
struct PrintTicketRequestHeader {
  PrintTicketOperation operation = PrintTicketOperation::None;
  uint32_t devmode_offset = 0;
  uint32_t devmode_size = 0;
  uint32_t xml_offset = 0;
  uint32_t xml_size = 0;  // bytes of UTF-16, with the NUL
  uint32_t reserved = 0xFFFFFFFF;
};
static_assert(offsetof(PrintTicketRequestHeader, xml_offset) == 12);
static_assert(sizeof(PrintTicketRequestHeader) == 24);

// The named file mapping that holds a print-ticket request, and behind it the answer. The caller
// can change the block at any moment, so the header and every length are read from it once.
class PrintTicketSharedMemory {
 public:
  static constexpr uint32_t kSize = 4 * 1024 * 1024;

  PrintTicketSharedMemory() = default;
  PrintTicketSharedMemory(const PrintTicketSharedMemory&) = delete;
  PrintTicketSharedMemory& operator=(const PrintTicketSharedMemory&) = delete;
  ~PrintTicketSharedMemory() { Close(); }

  // Opens the mapping of the stored name; without a name, makes a mapping of its own.
  bool Open();
  void OpenByName(const PrintTicket::XmlString& name);
  void Close();
  void MakeName();
  const PrintTicket::XmlString& GetName() const { return name_; }

  // Takes the copy of the header that the other reads and the writes go by.
  PrintTicketOperation ReadOperation();
  // False when the payload does not lie wholly inside the block.
  bool ReadXml(PrintTicket::XmlDocument& target) const;
  bool ReadDevmode(PrintTicket::DevmodeWrapper& target) const;
  // An answer that does not fit behind the request leaves the block untouched.
  void WriteXml(const PrintTicket::XmlDocument& source);
  void WriteDevmode(const PrintTicket::DevmodeWrapper& source);

 private:
  void WriteAnswer(ByteView answer, uint32_t& offset, uint32_t& size);

  PrintTicketRequestHeader header_;
  PrintTicket::XmlString name_;
  HANDLE mapping_ = nullptr;
  ByteSpan view_;  // empty while the block is closed
};

}  // namespace kestrun
