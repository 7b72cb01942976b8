// What the spooler tells about a queue, its driver and its DEVMODE.
#include <atomic>
#include <cstring>

#include "platform/Kernel.h"
#include "standin/kernel/Failures.h"
#include "standin/kernel/Reset.h"
#include "standin/kernel/Shared.h"
#include "standin/spooler/Queues.h"

namespace standin {
namespace {

using namespace std::string_literals;

std::atomic<size_t> queue_reads = 0;
const ResetHook information_reset([] { queue_reads = 0; });

// Lays out what a record points to behind it. Without a buffer it only measures.
class Packer {
 public:
  Packer(BYTE* buffer, size_t record_size) : buffer_(buffer), size_(record_size) {}

  size_t GetSize() const { return size_; }

  // Null for an empty text, as the spooler leaves out what a queue does not have.
  WCHAR* Text(const std::u16string& text) {
    if (text.empty()) return nullptr;
    return static_cast<WCHAR*>(Append(text.c_str(), (text.size() + 1) * sizeof(WCHAR)));
  }

  DEVMODEW* Settings(const std::optional<Devmode>& devmode) {
    if (!devmode) return nullptr;
    size_ += -size_ % alignof(DEVMODEW);
    return static_cast<DEVMODEW*>(Append(devmode->Get(), devmode->Bytes().size()));
  }

 private:
  void* Append(const void* data, size_t size) {
    void* place = buffer_ ? std::memcpy(buffer_ + size_, data, size) : nullptr;
    size_ += size + size % sizeof(WCHAR);
    return place;
  }

  BYTE* buffer_;
  size_t size_;
};

PRINTER_INFO_1W Level1(const Queue& queue, Packer& packer) {
  PRINTER_INFO_1W info{};
  info.pName = packer.Text(queue.name);
  return info;
}

PRINTER_INFO_2W Level2(const Queue& queue, Packer& packer) {
  PRINTER_INFO_2W info{};
  info.pServerName = packer.Text(queue.server);
  info.pPrinterName = packer.Text(queue.name);
  info.pShareName = packer.Text(queue.share);
  info.pPortName = packer.Text(queue.port);
  info.pDriverName = packer.Text(queue.driver_name);
  info.pDevMode = packer.Settings(queue.devmode);
  info.pPrintProcessor = packer.Text(u"winprint");
  info.pDatatype = packer.Text(u"RAW");
  info.Attributes = queue.attributes;
  return info;
}

PRINTER_INFO_4W Level4(const Queue& queue, Packer& packer) {
  return {packer.Text(queue.name), packer.Text(queue.server), queue.attributes};
}

DRIVER_INFO_6W DriverLevel6(const Queue& queue, Packer& packer) {
  const std::u16string folder = u"C:\\Driver\\";
  DRIVER_INFO_6W info{};
  info.cVersion = 3;
  info.pName = packer.Text(queue.driver_name);
  info.pEnvironment = packer.Text(u"Windows x64");
  info.pDriverPath = packer.Text(folder + u"kestrun-dpl.dll");
  info.pDataFile = packer.Text(folder + queue.data_file);
  info.pDependentFiles = packer.Text(folder + u"dt#base.ddz\0"s + folder + u"dt#dpl.ddz\0"s);
  info.pDefaultDataType = packer.Text(u"RAW");
  info.pszProvider = packer.Text(u"Kestrun");
  return info;
}

template <typename Record>
BOOL Answer(Record (*describe)(const Queue&, Packer&), HANDLE printer, BYTE* buffer, DWORD size,
            DWORD* needed) {
  const auto queue = QueueOf(printer);
  if (!queue) return FALSE;
  Packer measure(nullptr, sizeof(Record));
  describe(*queue, measure);
  *needed = static_cast<DWORD>(measure.GetSize());
  if (!buffer || size < *needed) return FailWith(ERROR_INSUFFICIENT_BUFFER, FALSE);

  Packer packer(buffer, sizeof(Record));
  const Record record = describe(*queue, packer);
  std::memcpy(buffer, &record, sizeof record);
  return TRUE;
}

}  // namespace

size_t QueueReadCount() { return queue_reads; }

}  // namespace standin

using namespace standin;

BOOL GetPrinterW(HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) {
  if (ShouldFail(__func__)) return FALSE;
  if (level == 1) return Answer(Level1, printer, buffer, size, needed);
  if (level == 4) return Answer(Level4, printer, buffer, size, needed);
  if (level != 2) return FailWith(ERROR_INVALID_LEVEL, FALSE);
  if (!Answer(Level2, printer, buffer, size, needed)) return FALSE;
  ++queue_reads;
  return TRUE;
}

BOOL GetPrinterDriverW(HANDLE printer, WCHAR*, DWORD level, BYTE* buffer, DWORD size,
                       DWORD* needed) {
  if (ShouldFail(__func__)) return FALSE;
  if (level != 6) return FailWith(ERROR_INVALID_LEVEL, FALSE);
  return Answer(DriverLevel6, printer, buffer, size, needed);
}

LONG DocumentPropertiesW(HWND, HANDLE printer, WCHAR*, DEVMODEW* output, DEVMODEW* input,
                         DWORD mode) {
  constexpr LONG kFailed = -1;
  if (ShouldFail(__func__)) return kFailed;
  const auto queue = QueueOf(printer);
  if (!queue) return kFailed;
  if (!queue->devmode) return FailWith(ERROR_NOT_SUPPORTED, kFailed);
  if (mode == 0) return static_cast<LONG>(queue->devmode->Bytes().size());

  Devmode merged = *queue->devmode;
  queue->name.copy(merged->dmDeviceName, CCHDEVICENAME - 1);
  if ((mode & DM_IN_BUFFER) && input) merged.Merge(*input);
  if ((mode & DM_OUT_BUFFER) && output) std::memcpy(output, merged.Get(), merged.Bytes().size());
  return IDOK;
}
