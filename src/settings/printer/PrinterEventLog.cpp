#include "settings/printer/PrinterEventLog.h"

namespace kestrun {
namespace {

constexpr char kSourceName[] = "Kestrun Printer Driver";

}  // namespace

PrinterEventLog::PrinterEventLog(const OString& printer_name)
    : OEventLog(kSourceName, kSourceName), printer_name_(printer_name) {}

StdKestrun::shared_ptr<PrinterEventLog> PrinterEventLog::CreateShared() {
  return std::make_shared<PrinterEventLog>();
}

bool PrinterEventLog::WritePrinterEvent(EventType type, const OString& text, uint16_t category) {
  const OString entry =
      printer_name_.IsEmpty() ? text : OString("Printer: ") + printer_name_ + "\r\n" + text;
  return WriteEvent(type, entry, category, LogLevel::FromType);
}

}  // namespace kestrun
