#pragma once

#include <optional>

#include "foundation/text/OString.h"
#include "foundation/text/OStringArray.h"
#include "platform/Spooler.h"
#include "settings/printer/DevmodeCopy.h"

namespace kestrun {

// The spooler's description of a queue.
struct QueueDetails {
  OString server_name;  // without leading backslashes; this computer for a local queue
  OString printer_name;
  OString share_name;
  OString port_name;
  OString driver_name;
  OString comment;
  OString location;
  DevmodeCopy devmode;
  OString separator_file;
  OString print_processor;
  OString data_type;
  OString parameters;
  uint32_t attributes = 0;
};

// The spooler's description of a queue's driver. Files are named without their folder.
struct DriverDetails {
  uint32_t version = 0;
  OString environment;
  OString folder;
  OString driver_file;
  OString data_file;
  OString configuration_file;
  OString help_file;
  OStringArray dependent_files;
  OString monitor_name;
  OString default_data_type;
  uint64_t date = 0;
  uint64_t version_number = 0;
  OString manufacturer;
  OString hardware_id;
  OString provider;
};

// What is known of one print queue. Making one asks the spooler at most once a second for each
// queue and thread; whatever the spooler would not tell stays empty.
class PrinterInfo {
 public:
  explicit PrinterInfo(const OString& printer_name);
  explicit PrinterInfo(HANDLE printer);
  // A literal would otherwise be taken for a handle or an OString, depending on its constness.
  explicit PrinterInfo(const WCHAR* printer_name) : PrinterInfo(OString(printer_name)) {}

  static bool IsBidiEnabled(const OString& printer_name);

  // Asks the spooler again. The driver's details are read only once.
  void Refresh();

  const QueueDetails& GetQueue() const { return queue_; }
  const DriverDetails& GetDriver() const { return driver_; }

  // With the server in front for a queue of another computer.
  const OString& GetPrinterName() const { return queue_.printer_name; }
  // The queue's name on its own computer.
  const OString& GetLocalPrinterName() const { return local_printer_name_; }
  const OString& GetServerName() const { return queue_.server_name; }
  const OString& GetPortName() const { return queue_.port_name; }
  const OString& GetDriverName() const { return queue_.driver_name; }
  // The queue's own settings; null when it has none.
  const DEVMODEW* GetDevmode() const { return queue_.devmode.Get(); }

  // "dpl" and "dt" for the data file "DPLDT.DAT".
  const OString& GetLanguageCode() const { return language_code_; }
  const OString& GetMakerCode() const { return maker_code_; }

  bool IsRemote() const { return remote_; }
  bool IsTerminalServicesPrinter() const { return terminal_services_printer_; }

 private:
  friend class PrinterInfoCache;

  PrinterInfo() = default;

  bool IsStale() const;
  bool ReadQueue(HANDLE printer);
  void LocateQueue(HANDLE printer);
  void ReadDriver(HANDLE printer);

  QueueDetails queue_;
  DriverDetails driver_;
  OString local_printer_name_;
  OString language_code_;
  OString maker_code_;
  bool remote_ = false;
  bool terminal_services_printer_ = false;
  bool queue_located_ = false;
  bool driver_read_ = false;
  std::optional<uint32_t> refresh_tick_;
};

}  // namespace kestrun
