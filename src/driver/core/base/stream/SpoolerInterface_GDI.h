#pragma once

#include <optional>

#include "driver/core/base/stream/SpoolerInterface.h"
#include "platform/Types.h"

namespace kestrun {

// Writes a device's output into its print job, and answers the stream's questions from the device.
class SpoolerInterface_GDI final : public SpoolerInterface {
 public:
  explicit SpoolerInterface_GDI(prtdev& device);

  // While output is suppressed, Write drops what it is given.
  void SetSuppressOutput(bool on) { suppress_output_ = on; }
  void Write(ByteView data) override;
  void WriteUnsuppressed(ByteView data);

  // The error with which the spooler refused data since the last call, if it did. Until it is
  // taken nothing more is written, for a label with a hole in it is worse than none.
  std::optional<DWORD> TakeError();

  int32_t GetResolution() const override { return GetResolutionX(); }
  int32_t GetResolutionX() const override;
  int32_t GetResolutionY() const override;
  int32_t GetPageWidth() const override;
  int32_t GetPageHeight() const override;
  int32_t GetPhysicalOffsetX() const override;
  int32_t GetPhysicalOffsetY() const override;
  PrinterModel* GetModel() const override;
  prtdev* GetDevice() const override { return &device_; }
  std::string GetFormatNameText(std::string_view text) const override;
  std::string GetCopiesText(std::string_view text) const override;
  std::string GetSerializedCountText(std::string_view text) const override;
  std::string GetBatchCountText(std::string_view text) const override;
  void WriteFields(WritePass pass) override;

 private:
  prtdev& device_;
  HANDLE printer_;
  bool suppress_output_ = false;
  std::optional<DWORD> error_;
};

}  // namespace kestrun
