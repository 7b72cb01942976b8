// The machine that the stand-in plays, as tests set and inspect it. Reset() restores the defaults.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Diagnostics.h"
#include "platform/Kernel.h"

namespace standin {

// The clock follows the host's until it is set. From then on it moves only by AdvanceClock and
// by Sleep, which then takes no real time.
void SetTickCount(DWORD milliseconds);
void AdvanceClock(DWORD milliseconds);
void SetLocalTime(const SYSTEMTIME& time);
// Waits for a mutex take real time. This makes them time out after `milliseconds` at the latest.
void LimitWaits(DWORD milliseconds);
// How many waits for a mutex have timed out after waiting at all (a mere try that finds the mutex
// taken is not counted).
int TimedOutWaitCount();

void SetAnsiCodePage(UINT code_page);              // 1252 by default.
void SetOemCodePage(UINT code_page);               // 437 by default.
void SetComputerName(std::u16string_view name);    // "WORKSTATION" by default.
void SetWindowsVersion(DWORD major, DWORD minor);  // 10.0 by default.

// The machine has one drive, C:, which is a private folder of the host.

// Where every module lies, as GetModuleFileNameW tells it.
inline constexpr std::u16string_view kModuleFolder = u"C:\\Driver";
// Makes kModuleFolder show a folder of the host in place of an empty one.
void SetModuleFolder(const std::string& host_folder);
// The host's path for a Windows path; empty for one that is not on the drive.
std::string HostPath(std::u16string_view path);
// Writes a whole file, creating the folders above it.
void PutFile(std::u16string_view path, std::string_view contents);
std::optional<std::string> FileContents(std::u16string_view path);

struct LoggedEvent {
  std::u16string source;
  WORD type;
  WORD category;
  DWORD id;
  std::u16string text;
  std::vector<uint8_t> data;
};

// The entries of the event log, oldest first.
std::vector<LoggedEvent> LoggedEvents();
// The texts of the error entries, in UTF-8.
std::vector<std::string> LoggedErrors();
// Everything that OutputDebugStringW was given.
std::u16string DebuggerOutput();
// The paths that LoadLibraryW was asked for, oldest first.
std::vector<std::u16string> RequestedLibraries();

}  // namespace standin
