#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "driver/core/base/fields/WritePass.h"
#include "foundation/containers/Bytes.h"

namespace kestrun {

class PrinterModel;
class prtdev;

// The owner of a stream: it takes the stream's bytes and is the stream's only window onto the job.
class SpoolerInterface {
 public:
  virtual ~SpoolerInterface() = default;

  // Never throws, so that a stream may be written and flushed from a destructor.
  virtual void Write(ByteView data) = 0;

  // In dots per inch and dots, across and along the print head whichever way the page is turned.
  virtual int32_t GetResolution() const = 0;
  virtual int32_t GetResolutionX() const = 0;
  virtual int32_t GetResolutionY() const = 0;
  virtual int32_t GetPageWidth() const = 0;
  virtual int32_t GetPageHeight() const = 0;
  virtual int32_t GetPhysicalOffsetX() const = 0;
  virtual int32_t GetPhysicalOffsetY() const = 0;

  virtual PrinterModel* GetModel() const = 0;
  virtual prtdev* GetDevice() const { return nullptr; }

  // What to write in place of `text`: a printer-code template puts its placeholders here.
  virtual std::string GetFormatNameText(std::string_view text) const {
    return GetTemplateText(text);
  }
  virtual std::string GetCopiesText(std::string_view text) const { return GetTemplateText(text); }
  virtual std::string GetSerializedCountText(std::string_view text) const {
    return GetTemplateText(text);
  }
  virtual std::string GetBatchCountText(std::string_view text) const {
    return GetTemplateText(text);
  }

  virtual void WriteFields(WritePass /*pass*/) {}

 private:
  static std::string GetTemplateText(std::string_view text) { return std::string(text); }
};

}  // namespace kestrun
