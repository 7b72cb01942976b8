/*
 * Finds out which remote desktop client brought a queue here, from values kept in the queue's
 * printer data. Read needs the session's id and answers kNoClient without it. It then reads the
 * two names, and on Windows 5.0 takes them from the queue's own name when one is missing, storing
 * them for later reads.
 */
#include "settings/printer/TerminalServicesClientInfo.h"

#include "platform/Registry.h"
#include "settings/printer/SpoolerRecord.h"

namespace kestrun {
namespace {

constexpr WCHAR kClientNameValue[] = TEXT("ClientName");
constexpr WCHAR kPrinterNameValue[] = TEXT("PrinterName");

// The spooler's declarations want names that are not const, hence the copies.
bool ReadData(HANDLE printer, WideString name, ByteSpan buffer) {
  DWORD size = 0;
  // A value too long for the buffer fails with ERROR_MORE_DATA and so counts as absent.
  return GetPrinterDataW(printer, name.data(), nullptr, buffer.data(),
                         static_cast<DWORD>(buffer.size()), &size) == ERROR_SUCCESS;
}

OString ReadText(HANDLE printer, WideString name) {
  WCHAR text[MAX_PATH] = {};
  return ReadData(printer, std::move(name), WritableBytesOf(text)) ? OString(text) : OString();
}

void WriteText(HANDLE printer, WideString name, WideString text) {
  // The size is in bytes and includes the terminating null: "ABC" takes 8.
  SetPrinterDataW(printer, name.data(), REG_SZ, reinterpret_cast<BYTE*>(text.data()),
                  static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR)));
}

// Windows 5.0 tells the names only in the queue's own: "PRINTER/CLIENT/Session 1".
void TakeNamesFromQueueName(HANDLE printer, TerminalServicesClientInfo& info) {
  const auto record = ReadPrinterRecord<PRINTER_INFO_1W>(printer, 1);
  if (!record) return;
  const OString name = record->pName;
  const int last_slash = name.ReverseFind('/');
  // Searching from the end leaves slashes within the printer's name alone. In
  // "PRINTER/CLIENT/Session 1" the slashes are at 14 and 7, so the client's name is the 6
  // characters from 8.
  const int first_slash = name.Left(last_slash).ReverseFind('/');
  if (last_slash <= 0 || first_slash <= 0) return;

  info.printer_name = name.Left(first_slash);
  info.client_name = name.Mid(first_slash + 1, last_slash - first_slash - 1);
  WriteText(printer, kPrinterNameValue, info.printer_name.GetWideText());
  WriteText(printer, kClientNameValue, info.client_name.GetWideText());
}

}  // namespace

TerminalServicesClientInfo TerminalServicesClientInfo::Read(HANDLE printer) {
  OSVERSIONINFOEXW system{};
  system.dwOSVersionInfoSize = sizeof system;
  if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&system)) ||
      system.dwPlatformId != VER_PLATFORM_WIN32_NT) {
    return {};
  }

  uint32_t client_id = 0;
  if (!ReadData(printer, TEXT("TSSessionID"), WritableBytesOf(client_id))) return {};
  TerminalServicesClientInfo info;
  info.client_id = client_id;
  info.client_name = ReadText(printer, kClientNameValue);
  info.printer_name = ReadText(printer, kPrinterNameValue);

  const bool lacks_name = info.client_name.IsEmpty() || info.printer_name.IsEmpty();
  // One missing name is enough for both to be replaced.
  if (lacks_name && system.dwMajorVersion == 5 && system.dwMinorVersion == 0) {
    TakeNamesFromQueueName(printer, info);
  }
  return info;
}

}  // namespace kestrun
