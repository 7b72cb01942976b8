#include "settings/printer/PrinterInfo.h"

#include "foundation/system/Handles.h"
#include "foundation/system/SystemInfo.h"
#include "settings/printer/PrinterInfoCache.h"
#include "settings/printer/SpoolerRecord.h"
#include "settings/printer/TerminalServicesClientInfo.h"

namespace kestrun {
namespace {

constexpr uint32_t kLifetimeMs = 1000;
constexpr int kLanguageCodeLength = 3;
constexpr int kMakerCodeLength = 2;

constexpr char kServerPrefix[] = "\\\\";
constexpr int kServerPrefixLength = 2;
// Marks a server whose jobs are rendered on this computer.
constexpr std::string_view kClientSideRenderingPrefix = "\\\\CSR|";

using PrinterHandle = std::unique_ptr<void, ReleaseWith<ClosePrinter>>;

PrinterHandle OpenQueue(const OString& printer_name) {
  WideString name(printer_name.Wide());
  PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ACCESS_USE};
  HANDLE printer = nullptr;
  return PrinterHandle(OpenPrinterW(name.data(), &printer, &defaults) ? printer : nullptr);
}

// Empty when the system cannot tell.
OString ReadComputerName() {
  WCHAR name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
  return GetComputerNameW(name, &length) ? OString(name) : OString();
}

// The name under which a server has published its queue; empty when there is none.
OString ReadPublishedName(HANDLE printer) {
  WCHAR name[MAX_PATH] = {};
  DWORD size = 0;
  const DWORD result = GetPrinterDataExW(printer, TEXT("DsSpooler"), TEXT("printerName"), nullptr,
                                         WritableBytesOf(name).data(), sizeof name, &size);
  return result == ERROR_SUCCESS && size > sizeof(WCHAR) ? OString(name) : OString();
}

// Empty for a text that names no server.
OString StripServerPrefix(const OString& server) {
  if (server.StartsWith(kClientSideRenderingPrefix)) {
    return server.Mid(static_cast<int>(kClientSideRenderingPrefix.size()));
  }
  return server.StartsWith(kServerPrefix) ? server.Mid(kServerPrefixLength) : OString();
}

OString ReadFullPrinterName(HANDLE printer) {
  const auto record = ReadPrinterRecord<PRINTER_INFO_4W>(printer, 4);
  if (!record) return {};
  OString server = StripServerPrefix(record->pServerName);
  if (server.IsEmpty()) return record->pPrinterName;

  server.MakeLower();
  const OString computer = ReadComputerName();
  if (computer.IsEmpty() || computer.EqualsNoCase(server)) return record->pPrinterName;
  const OString published = ReadPublishedName(printer);
  if (published.IsEmpty()) return record->pPrinterName;
  return OString(kServerPrefix) + server + '\\' + published;
}

// `paths` is a run of texts that ends with an empty one, or null.
OStringArray ExtractFileNames(const WCHAR* paths) {
  OStringArray names;
  for (const WCHAR* path = paths; path && *path; path += WideStringLength(path) + 1) {
    names.Add(ExtractFileName(path));
  }
  return names;
}

}  // namespace

PrinterInfo::PrinterInfo(const OString& printer_name)
    : PrinterInfo(PrinterInfoCache::Instance().Lookup(printer_name)) {}

PrinterInfo::PrinterInfo(HANDLE printer) : PrinterInfo(ReadFullPrinterName(printer)) {}

bool PrinterInfo::IsBidiEnabled(const OString& printer_name) {
  const PrinterInfo& info = PrinterInfoCache::Instance().Lookup(printer_name);
  return (info.queue_.attributes & PRINTER_ATTRIBUTE_ENABLE_BIDI) != 0;
}

bool PrinterInfo::IsStale() const {
  // The difference stays right when the tick count wraps.
  return !driver_read_ || !refresh_tick_ || GetTickCount() - *refresh_tick_ > kLifetimeMs;
}

void PrinterInfo::Refresh() {
  const PrinterHandle printer = OpenQueue(queue_.printer_name);
  if (!printer) return;
  // Locating fills in the server name, so doing it twice would take a local queue for a remote one.
  if (ReadQueue(printer.get()) || !queue_located_) LocateQueue(printer.get());
  if (!driver_read_) ReadDriver(printer.get());
}

bool PrinterInfo::ReadQueue(HANDLE printer) {
  const auto record = ReadPrinterRecord<PRINTER_INFO_2W>(printer, 2);
  if (!record) return false;
  queue_ = {
      .server_name = record->pServerName,
      .printer_name = record->pPrinterName,
      .share_name = record->pShareName,
      .port_name = record->pPortName,
      .driver_name = record->pDriverName,
      .comment = record->pComment,
      .location = record->pLocation,
      .devmode = record->pDevMode ? DevmodeCopy(*record->pDevMode) : DevmodeCopy(),
      .separator_file = record->pSepFile,
      .print_processor = record->pPrintProcessor,
      .data_type = record->pDatatype,
      .parameters = record->pParameters,
      .attributes = record->Attributes,
  };
  refresh_tick_ = GetTickCount();
  return true;
}

void PrinterInfo::LocateQueue(HANDLE printer) {
  queue_located_ = true;
  terminal_services_printer_ = false;
  remote_ = true;
  const OString& name = queue_.printer_name;
  local_printer_name_ = name.Mid(name.Find('\\', kServerPrefixLength) + 1);

  if (!queue_.server_name.IsEmpty()) {
    queue_.server_name.TrimLeftBackslashes();
  } else if (queue_.port_name.StartsWith(kServerPrefix)) {
    const OString port = queue_.port_name.Mid(kServerPrefixLength);
    const int separator = port.Find('\\');
    queue_.server_name = separator == kNotFound ? port : port.Left(separator);
    if (separator != kNotFound) queue_.share_name = port.Mid(separator + 1);
  } else if (const auto client = TerminalServicesClientInfo::Read(printer);
             client.client_id != TerminalServicesClientInfo::kNoClient) {
    queue_.server_name = client.client_name;
    local_printer_name_ = client.printer_name;
    terminal_services_printer_ = true;
  } else {
    queue_.server_name = ReadComputerName();
    remote_ = false;
  }
}

void PrinterInfo::ReadDriver(HANDLE printer) {
  const SpoolerRecord<DRIVER_INFO_6W> record([printer](BYTE* buffer, DWORD size, DWORD* needed) {
    return GetPrinterDriverW(printer, nullptr, 6, buffer, size, needed);
  });
  if (!record) return;
  const FILETIME& date = record->ftDriverDate;
  driver_ = {
      .version = record->cVersion,
      .environment = record->pEnvironment,
      .folder = ExtractDirectory(record->pDriverPath),
      .driver_file = ExtractFileName(record->pDriverPath),
      .data_file = ExtractFileName(record->pDataFile),
      .configuration_file = ExtractFileName(record->pConfigFile),
      .help_file = ExtractFileName(record->pHelpFile),
      .dependent_files = ExtractFileNames(record->pDependentFiles),
      .monitor_name = record->pMonitorName,
      .default_data_type = record->pDefaultDataType,
      .date = uint64_t{date.dwHighDateTime} << 32 | date.dwLowDateTime,
      .version_number = record->dwlDriverVersion,
      .manufacturer = record->pszMfgName,
      .hardware_id = record->pszHardwareID,
      .provider = record->pszProvider,
  };
  language_code_ = driver_.data_file.Left(kLanguageCodeLength).MakeLower();
  maker_code_ = driver_.data_file.Mid(kLanguageCodeLength, kMakerCodeLength).MakeLower();
  driver_read_ = true;
}

}  // namespace kestrun
