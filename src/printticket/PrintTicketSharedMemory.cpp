#include "printticket/PrintTicketSharedMemory.h"

#include <random>

#include "foundation/containers/ByteReader.h"
#include "platform/Kernel.h"
#include "printticket/xml/PrintTicketXmlBridge.h"

namespace kestrun {

using namespace PrintTicket;

bool PrintTicketSharedMemory::Open() {
  if (!view_.empty()) return true;
  const bool is_own = name_.IsEmpty();
  if (is_own) MakeName();
  const WideString name(name_.GetText());
  mapping_ = is_own ? CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kSize,
                                         name.c_str())
                    : OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, name.c_str());
  void* view = mapping_ ? MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, kSize) : nullptr;
  if (!view) {
    Close();
    return false;
  }
  view_ = {static_cast<uint8_t*>(view), kSize};
  return true;
}

void PrintTicketSharedMemory::OpenByName(const XmlString& name) {
  name_ = name;
  Open();
}

void PrintTicketSharedMemory::Close() {
  if (!view_.empty()) UnmapViewOfFile(view_.data());
  if (mapping_) CloseHandle(mapping_);
  view_ = {};
  mapping_ = nullptr;
  name_.Clear();
}

void PrintTicketSharedMemory::MakeName() {
  constexpr WideView kDigits = TEXT("0123456789ABCDEF");
  constexpr int kDigitCount = 16;
  // Not rand(): its state may be the host application's too.
  std::minstd_rand random(GetTickCount());
  WideString name = TEXT("kestrunpt");
  for (int i = 0; i < kDigitCount; ++i) name += kDigits[random() % kDigits.size()];
  name_ = XmlString(name);
}

PrintTicketOperation PrintTicketSharedMemory::ReadOperation() {
  header_ = ByteReader(view_).At<PrintTicketRequestHeader>(0).value_or(header_);
  return header_.operation;
}

bool PrintTicketSharedMemory::ReadXml(XmlDocument& target) const {
  const ByteReader block(view_);
  if (!block.Holds(header_.xml_offset, header_.xml_size)) return false;
  const std::optional<WideString> text = block.WideTextAt(header_.xml_offset);
  if (!text) return false;
  target.Assign(PrintTicketXmlBridge::FromText(XmlString(*text)));
  return true;
}

bool PrintTicketSharedMemory::ReadDevmode(DevmodeWrapper& target) const {
  const ByteReader block(view_);
  if (header_.devmode_size == 0) {
    target.Clear();
    return true;
  }
  return block.Holds(header_.devmode_offset, header_.devmode_size) &&
         target.SetDevmode(block.TailAt(header_.devmode_offset));
}

void PrintTicketSharedMemory::WriteXml(const XmlDocument& source) {
  const WideString text(PrintTicketXmlBridge::ToText(source).GetText());
  const ByteView with_nul(reinterpret_cast<const uint8_t*>(text.c_str()),
                          (text.size() + 1) * sizeof(WCHAR));
  WriteAnswer(with_nul, header_.xml_offset, header_.xml_size);
}

void PrintTicketSharedMemory::WriteDevmode(const DevmodeWrapper& source) {
  WriteAnswer(source.GetDevmode(), header_.devmode_offset, header_.devmode_size);
}

void PrintTicketSharedMemory::WriteAnswer(ByteView answer, uint32_t& offset, uint32_t& size) {
  // Callers look for the answer behind the request's two sizes, wherever its payloads lie.
  const uint64_t place = uint64_t{sizeof header_} + header_.devmode_size + header_.xml_size;
  if (!StoreBytes(view_, place, answer)) return;
  offset = static_cast<uint32_t>(place);
  size = static_cast<uint32_t>(answer.size());
  StoreBytes(view_, 0, BytesOf(header_));
}

}  // namespace kestrun
