#pragma once

#include "foundation/containers/SharedPtr.h"
#include "foundation/diagnostics/OEventLog.h"

namespace kestrun {

// The driver's own event log, which can name the print queue in an entry.
class PrinterEventLog : public OEventLog {
 public:
  explicit PrinterEventLog(const OString& printer_name = {});

  static StdKestrun::shared_ptr<PrinterEventLog> CreateShared();

  // Call this before other threads get to write.
  void SetPrinterName(const OString& name) { printer_name_ = name; }

  // Writes `text` under a line with the printer's name, once that is known.
  bool WritePrinterEvent(EventType type, const OString& text, uint16_t category = 0);
  bool WriteError(const OString& text) override {
    return WritePrinterEvent(EventType::Error, text);
  }

 private:
  OString printer_name_;
};

}  // namespace kestrun
