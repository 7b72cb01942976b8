#pragma once

#include <optional>

#include "foundation/containers/ByteReader.h"
#include "platform/Kernel.h"
#include "platform/Spooler.h"

namespace kestrun {

// An answer of the spooler: a record, and behind it the texts that it points to.
template <typename Record>
class SpoolerRecord {
 public:
  // Calls `ask(buffer, size, &needed)` for the size and then for the answer.
  template <typename Ask>
  explicit SpoolerRecord(Ask ask) {
    DWORD size = 0;
    if (ask(nullptr, 0, &size) || GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0) return;
    buffer_.resize(size);
    if (ask(buffer_.data(), size, &size)) record_ = ByteReader(buffer_).At<Record>(0);
  }
  SpoolerRecord(const SpoolerRecord&) = delete;
  SpoolerRecord& operator=(const SpoolerRecord&) = delete;

  explicit operator bool() const { return record_.has_value(); }
  const Record* operator->() const { return &*record_; }

 private:
  Bytes buffer_;
  std::optional<Record> record_;
};

template <typename Record>
SpoolerRecord<Record> ReadPrinterRecord(HANDLE printer, DWORD level) {
  return SpoolerRecord<Record>([=](BYTE* buffer, DWORD size, DWORD* needed) {
    return GetPrinterW(printer, level, buffer, size, needed);
  });
}

}  // namespace kestrun
