#pragma once

#include <cstdint>

#include "foundation/containers/Bytes.h"

namespace kestrun {

class IncludedFileBudget;
class OString;
class PrinterModel;

// What a data font's output asks of the device that it is sent to.
class DataFontDevice {
 public:
  virtual PrinterModel& GetModel() const = 0;
  // The job's, in dots per inch.
  virtual int32_t GetResolutionX() const = 0;
  virtual int32_t GetResolutionY() const = 0;

  // The escape dispatcher. A record or buffer that is not given is a span without data.
  virtual int32_t Escape(uint32_t code, ByteView input, ByteSpan output) = 0;
  // Adds printer commands to the page, with their function characters still to be expanded.
  virtual void AddCommandField(const OString& command) = 0;
  // Carries out driver commands that are separated by ";".
  virtual void ExecuteDriverCommandList(const OString& commands) = 0;
  // What the job's command text, bar code data among it, may still include.
  virtual IncludedFileBudget& GetIncludedFileBudget() = 0;

 protected:
  ~DataFontDevice() = default;
};

}  // namespace kestrun
