#include "foundation/diagnostics/OEventLog.h"

#include <bit>

#include "foundation/system/Calendar.h"
#include "foundation/system/OFile.h"
#include "foundation/system/OMutex.h"
#include "foundation/system/ORegistry.h"
#include "foundation/system/SystemInfo.h"

namespace kestrun {
namespace {

static_assert(sizeof(OEventLog::EventData) == 56 && offsetof(OEventLog::EventData, level) == 24);

constexpr uint32_t kDefaultMask = 0xE0000000;  // Errors, warnings and information.
constexpr uint32_t kMaskLifetimeMs = 5000;
constexpr uint32_t kFileMutexTimeoutMs = 10000;
constexpr WideView kMaskKey = TEXT("LOCAL_MACHINE:Software\\Kestrun\\Drivers\\DebugLogMasks\\");
constexpr WideView kEventLogKey = TEXT("SYSTEM\\CurrentControlSet\\Services\\Eventlog\\");
constexpr WideView kLogFolder = TEXT("C:\\Log Files");

LogLevel LevelOf(EventType type) {
  switch (type) {
    case EventType::Error: return LogLevel::Errors;
    case EventType::Warning: return LogLevel::Warnings;
    case EventType::Information: return LogLevel::Info;
    default: return LogLevel::FromType;
  }
}

// The identifiers of the message module's texts.
DWORD IdentifierOf(EventType type) {
  switch (type) {
    case EventType::Information: return 0x4FFF0100;
    case EventType::Warning: return 0x8FFF0200;
    default: return 0xCFFF0300;
  }
}

OEventLog::EventData StampEvent(LogLevel level) {
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  return {.tick_count = GetTickCount(),
          .performance_count = static_cast<uint64_t>(counter.QuadPart),
          .level = static_cast<uint32_t>(level),
          .thread_id = GetCurrentThreadId(),
          .process_id = GetCurrentProcessId()};
}

void DescribeSource(const RegistryKey& key, const OString& message_module) {
  constexpr DWORD kTypes = EVENTLOG_ERROR_TYPE | EVENTLOG_WARNING_TYPE | EVENTLOG_INFORMATION_TYPE;
  constexpr DWORD kCategoryCount = 2;
  const auto set = [&](const WCHAR* name, DWORD type, ByteView data) {
    RegSetValueExW(key.get(), name, 0, type, data.data(), static_cast<DWORD>(data.size()));
  };
  set(TEXT("EventMessageFile"), REG_SZ, ORegistry::StringBytes(message_module));
  set(TEXT("TypesSupported"), REG_DWORD, BytesOf(kTypes));
  set(TEXT("CategoryMessageFile"), REG_SZ, ORegistry::StringBytes(message_module));
  set(TEXT("CategoryCount"), REG_DWORD, BytesOf(kCategoryCount));
}

void WriteToDebugger(const OString& text) { OutputDebugStringW((text + TEXT('\n')).GetWideText()); }

// Stores ANSI text as a file in text mode does: every line feed gets a carriage return.
bool AppendText(const OString& path, const OString& text) {
  OString stored = text.Wide();
  stored.ReplaceWide(TEXT("\n"), TEXT("\r\n"));
  OFile file(path, OFile::WriteAccess | OFile::OpenAlways | OFile::Append);
  file.Write(AsBytes(stored.Narrow()));
  return file.IsOpen();
}

}  // namespace

void OEventLog::Init(const OString& name, const OString& mask_name) {
  name_ = name.Wide();
  InitMasks(mask_name);
}

void OEventLog::InitMasks(const OString& mask_name) {
  mask_path_ = OString(kMaskKey) + mask_name;
  RefreshMasks();
  // Written back, so that an administrator finds a value to edit.
  ORegistry().SetDword(mask_path_, mask_);
}

void OEventLog::RefreshMasks() {
  mask_time_ = GetTickCount();
  mask_ = ORegistry().GetDword(mask_path_, kDefaultMask);
}

bool OEventLog::IsEnabled(LogLevel level) {
  const uint32_t read_at = mask_time_;
  if (GetTickCount() - read_at > kMaskLifetimeMs) RefreshMasks();
  return (mask_ & static_cast<uint32_t>(level)) != 0;
}

bool OEventLog::WriteEvent(EventType type, const OString& text, uint16_t category, LogLevel level) {
  const OAutoLock lock(lock_);
  const EventData data = StampEvent(level == LogLevel::FromType ? LevelOf(type) : level);
  const bool reported = Report(type, text, category, data);
  if (IsEnabled(LogLevel::CopyToFile)) WriteEventToFile(text, data);
  return reported;
}

bool OEventLog::WriteTrace(const OString& text, uint16_t category, LogLevel level) {
  if (IsEnabled(LogLevel::CopyToDebugger)) WriteToDebugger(FormatTickPrefix() + text);
  return WriteEvent(EventType::Information, text, category, level);
}

bool OEventLog::WriteDebug(const OString& text, uint16_t category) {
  const OString entry = FormatTickPrefix() + text;
  if (IsEnabled(LogLevel::CopyToDebugger)) WriteToDebugger(entry);
  return WriteEvent(EventType::Error, entry, category, LogLevel::Errors);
}

bool OEventLog::WriteError(const OString& text) {
  return WriteEvent(EventType::Error, text, 0, LogLevel::FromType);
}

bool OEventLog::WriteErrorOnce(const OString& text) {
  {
    const OAutoLock lock(lock_);
    // The texts are the driver's own fixed ones, so the set stays small.
    if (!errors_written_once_.emplace(text.GetWideText()).second) return false;
  }
  return WriteError(text);
}

bool OEventLog::RegisterSource(const OString& name) {
  const std::optional<OString> message_module = GetSystemFilePath(TEXT("qvevtmsg.dll"));
  const OString path = OString(kEventLogKey) + TEXT("Application\\") + name;
  HKEY handle = nullptr;
  DWORD disposition = 0;
  if (!message_module ||
      RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.GetWideText(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &handle, &disposition) != ERROR_SUCCESS) {
    return false;
  }
  const RegistryKey key(handle);
  if (disposition == REG_CREATED_NEW_KEY) {
    DescribeSource(key, *message_module);
    // A source belongs to one log only.
    RegDeleteKeyW(HKEY_LOCAL_MACHINE,
                  (OString(kEventLogKey) + TEXT("System\\") + name).GetWideText());
  }
  return true;
}

bool OEventLog::Report(EventType type, const OString& text, uint16_t category, EventData data) {
  if (!source_) {
    // A process that may not register the source can still write events.
    RegisterSource(name_);
    source_.reset(RegisterEventSourceW(nullptr, name_.GetWideText()));
  }
  const WCHAR* texts[] = {text.GetWideText()};
  return source_ &&
         ReportEventW(source_.get(), static_cast<WORD>(type), category, IdentifierOf(type), nullptr,
                      std::size(texts), sizeof data, texts, &data);
}

void OEventLog::WriteEventToFile(const OString& text, const EventData& data) {
  if (file_path_.IsEmpty()) {
    const OString folder = kLogFolder;
    CreateDirectoryW(folder.GetWideText(), nullptr);
    file_path_ = folder + TEXT('\\') + OString(name_).Replace(" ", "_") + ".txt";
  }
  OMutex mutex("Kestrun File Log Mutex for " + name_, kFileMutexTimeoutMs, file_lock_patience_);
  const OAutoLock lock(mutex);
  const OString line = FormatLocalTime() + ", " + name_ + ", " +
                       GetLevelName(static_cast<LogLevel>(data.level)) + ", Thread:0x" +
                       OString::FromHexDword(static_cast<uint32_t>(data.thread_id)) + ", " + text +
                       '\n';
  if (!lock.IsLocked() || !AppendText(file_path_, line)) {
    // The same words for every log, whatever its path.
    OutputDebugStringW(
        TEXT("OEventLog::WriteEventToFile Unable to open C:\\KestrunLogs\\EventLog.txt\n"));
  }
}

OString OEventLog::GetLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Errors: return "Errors";
    case LogLevel::Warnings: return "Warnings";
    case LogLevel::Info: return "Info";
    case LogLevel::DetailInfo: return "DetailInfo";
    default: break;
  }
  const auto bits = static_cast<uint32_t>(level);
  if (!std::has_single_bit(bits) || level > LogLevel::DetailInfoP) return "Unknown";
  return OString("DetailInfo") + static_cast<char>('A' + std::countr_zero(bits));
}

OString OEventLog::FormatLocalTime() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return FormatSystemTime(now, "%m/%d/%Y %H:%M:%S");
}

OString OEventLog::FormatTickPrefix() {
  constexpr int kSecondDigits = 7;
  constexpr int kMillisecondDigits = 3;
  OString ticks = OString::FromUnsigned(GetTickCount());
  return ticks.PadLeft(kSecondDigits + kMillisecondDigits, '0').Insert(kSecondDigits, ".") + ": ";
}

}  // namespace kestrun
