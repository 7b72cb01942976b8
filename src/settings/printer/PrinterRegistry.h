#pragma once

#include "foundation/system/OMutex.h"
#include "foundation/system/ORegistry.h"

namespace kestrun {

// The registry as one print queue sees it. It adds aliases such as "SETTINGS:", "DATA:" and
// "MODEL:" and placeholders such as "[PRINTER]", and keeps the values of another computer's queue
// in a copy of the current user's. Copies are cheap.
class PrinterRegistry : public ORegistry {
 public:
  PrinterRegistry() { NameResolutionContext(); }
  explicit PrinterRegistry(const OString& printer_name) { SetPrinter(printer_name); }

  void SetPrinter(const OString& printer_name);
  // As the spooler reports it, with the server in front for a queue of another computer.
  const OString& GetFullPrinterName() const { return full_printer_name_; }

  void ResolvePath(OString& path) const override;
  RegistryKey OpenKey(const OString& key_path, bool create) const override;

  // Held by every process around reads and writes that belong together; no operation here takes
  // it. Enter your own critical section first. Copies share their patience: once a wait of one
  // has timed out, none of them waits again (a PDEV's registries share theirs), and the work that
  // needs the lock is skipped while another program holds it.
  OMutex& GetMutex() const { return mutex_; }
  // Makes this object and its later copies share the patience of `other`'s mutex.
  void ShareMutexPatienceWith(const PrinterRegistry& other) {
    mutex_.SharePatienceWith(other.mutex_);
  }

 private:
  static constexpr uint32_t kMutexTimeoutMs = 30000;

  void FillPlaceholders(OString& path) const;
  // Tells the process's memory of resolutions what this object resolves by.
  void NameResolutionContext();
  OString Redirect(const OString& key_path) const;

  OString full_printer_name_;
  // These four are escaped for use in a path.
  OString printer_name_;
  OString driver_name_;
  OString port_name_;
  OString server_name_;
  OString maker_code_;
  bool remote_ = false;
  mutable OMutex mutex_{
      "Global\\Kestrun:PrinterRegistry"_text, kMutexTimeoutMs,
      std::make_shared<MutexPatience>(
          "Another program held the printers' registry lock for 30 s; what needs the lock is "
          "skipped while it stays held."_text)};
};

}  // namespace kestrun
