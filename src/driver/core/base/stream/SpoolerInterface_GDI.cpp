#include "driver/core/base/stream/SpoolerInterface_GDI.h"

#include <algorithm>
#include <utility>

#include "driver/core/base/prtdev.h"
#include "platform/Errors.h"
#include "platform/Spooler.h"

namespace kestrun {

SpoolerInterface_GDI::SpoolerInterface_GDI(prtdev& device)
    : device_(device), printer_(device.GetPrinterHandle()) {}

void SpoolerInterface_GDI::Write(ByteView data) {
  if (!suppress_output_) WriteUnsuppressed(data);
}

void SpoolerInterface_GDI::WriteUnsuppressed(ByteView data) {
  while (printer_ && !error_ && !data.empty()) {
    const auto size = static_cast<DWORD>(std::min<size_t>(data.size(), UINT32_MAX));
    DWORD written = 0;
    SetLastError(ERROR_SUCCESS);
    // The spooler only reads the data, whatever its declaration says.
    if (WritePrinter(printer_, const_cast<uint8_t*>(data.data()), size, &written) && written > 0) {
      data = data.subspan(std::min(written, size));
    } else {
      const DWORD error = GetLastError();
      error_ = error != ERROR_SUCCESS ? error : static_cast<DWORD>(ERROR_WRITE_FAULT);
    }
  }
}

std::optional<DWORD> SpoolerInterface_GDI::TakeError() {
  return std::exchange(error_, std::nullopt);
}

int32_t SpoolerInterface_GDI::GetResolutionX() const { return device_.GetResolutionX(); }
int32_t SpoolerInterface_GDI::GetResolutionY() const { return device_.GetResolutionY(); }

int32_t SpoolerInterface_GDI::GetPageWidth() const {
  return device_.ToFeedAxes(device_.GetStockMetrics().GetPrintableSize()).x;
}

int32_t SpoolerInterface_GDI::GetPageHeight() const {
  return device_.ToFeedAxes(device_.GetStockMetrics().GetPrintableSize()).y;
}

int32_t SpoolerInterface_GDI::GetPhysicalOffsetX() const {
  return device_.ToFeedAxes(device_.GetStockMetrics().GetPhysicalOffset()).x;
}

int32_t SpoolerInterface_GDI::GetPhysicalOffsetY() const {
  return device_.ToFeedAxes(device_.GetStockMetrics().GetPhysicalOffset()).y;
}

PrinterModel* SpoolerInterface_GDI::GetModel() const { return &device_.GetModel(); }

std::string SpoolerInterface_GDI::GetFormatNameText(std::string_view text) const {
  return device_.GetFormatNameText(text);
}

std::string SpoolerInterface_GDI::GetCopiesText(std::string_view text) const {
  return device_.GetCopiesText(text);
}

std::string SpoolerInterface_GDI::GetSerializedCountText(std::string_view text) const {
  return device_.GetSerializedCountText(text);
}

std::string SpoolerInterface_GDI::GetBatchCountText(std::string_view text) const {
  return device_.GetBatchCountText(text);
}

void SpoolerInterface_GDI::WriteFields(WritePass pass) {
  device_.WriteFields(pass, CardSide::Front);
}

}  // namespace kestrun
