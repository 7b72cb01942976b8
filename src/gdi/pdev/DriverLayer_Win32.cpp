#include "gdi/pdev/DriverLayer_Win32.h"

#include <array>
#include <memory_resource>
#include <unordered_map>
#include <utility>

#include "driver/core/dpl/extdev.h"
#include "foundation/diagnostics/OException.h"
#include "gdi/text/fonts/FontMetrics_32.h"
#include "settings/printer/PrinterEventLog.h"
#include "settings/printer/PrinterInfo.h"

namespace kestrun {
namespace {

// The printer's own DEVMODE, with `requested` merged into it if that is of a known version.
Bytes ObtainJobDevmode(HANDLE printer, WCHAR* device_name, DEVMODEW* requested) {
  const LONG size = DocumentPropertiesW(nullptr, printer, device_name, nullptr, nullptr, 0);
  if (size > 0) {
    Bytes devmode(static_cast<size_t>(size));
    DEVMODEW* input = IsDevmodeVersionSupported(requested) ? requested : nullptr;
    const DWORD mode = input ? DM_OUT_BUFFER | DM_IN_BUFFER : DM_OUT_BUFFER;
    auto* output = reinterpret_cast<DEVMODEW*>(devmode.data());
    if (DocumentPropertiesW(nullptr, printer, device_name, output, input, mode) >= 0)
      return devmode;
  }
  throw OException::Refusal(ERROR_INVALID_DATA, "The spooler did not supply the job's DEVMODE.");
}

}  // namespace

DriverLayer_Win32::DriverLayer_Win32() = default;

DriverLayer_Win32::~DriverLayer_Win32() = default;

void DriverLayer_Win32::Enable(HANDLE printer, WCHAR* device_name, DEVMODEW* requested) {
  SetModel(PrinterModel::Create(PrinterInfo(printer)));
  GetEventLog()->SetPrinterName(GetModel().GetPrinterName());
  SetDevmode(ObtainJobDevmode(printer, device_name, requested));

  std::unique_ptr<prtdev> device = extdev::Create(GetModel());
  if (!device) throw OException(ERROR_INVALID_DATA, "The printer's language is not DPL.");
  // Without its entry in the model database, or without the database, every label would be blank.
  if (GetModel().GetRecord("Driver").IsEmpty()) {
    throw OException::Refusal(ERROR_FILE_NOT_FOUND,
                              "The model database does not describe this printer.");
  }
  SetDevice(std::move(device));
  GetDevice().Attach(*this, printer);
  BoundPageSurfaces();
  BuildDeviceFontTable();
}

void DriverLayer_Win32::TransferJobTo(DriverLayer_Win32& successor) {
  GetDevice().TransferJobTo(successor.GetDevice());
  if (document_started_) successor.document_started_ = true;
}

uint32_t DriverLayer_Win32::GetDeviceFontCount() const {
  return static_cast<uint32_t>(device_fonts_.size());
}

FontMetrics_32* DriverLayer_Win32::GetDeviceFont(uint32_t face) const {
  return face >= 1 && face <= device_fonts_.size() ? &device_fonts_[face - 1] : nullptr;
}

// Fonts of one stamp differ only in their character sets, and are one face to GDI.
void DriverLayer_Win32::BuildDeviceFontTable() {
  FontManager& fonts = GetFontManager();
  fonts.Build(GetDevice());
  const auto count = static_cast<size_t>(fonts.GetCount());
  device_fonts_.reserve(count);
  // A few hundred fonts at most, and every PDEV groups them: the map lives on the stack.
  std::array<std::byte, 8 * 1024> nodes;
  std::pmr::monotonic_buffer_resource arena(nodes.data(), nodes.size());
  std::pmr::unordered_map<uint32_t, size_t> faces_by_stamp(&arena);
  faces_by_stamp.reserve(count);
  for (FontMetrics& font : fonts) {
    const auto [face, is_new] =
        faces_by_stamp.try_emplace(font.ComputeStamp(), device_fonts_.size());
    if (is_new) {
      device_fonts_.emplace_back(font);
    } else {
      device_fonts_[face->second].AddFontMetrics(font);
    }
  }
}

}  // namespace kestrun
