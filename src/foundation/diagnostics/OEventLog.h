#pragma once

#include <atomic>
#include <memory>
#include <set>
#include <string>

#include "foundation/system/Handles.h"
#include "foundation/system/MutexPatience.h"
#include "foundation/system/OCriticalSection.h"
#include "foundation/text/OString.h"
#include "platform/Diagnostics.h"

namespace kestrun {

enum class EventType : uint16_t {
  Error = EVENTLOG_ERROR_TYPE,
  Warning = EVENTLOG_WARNING_TYPE,
  Information = EVENTLOG_INFORMATION_TYPE,
};

// The bits of a log's mask. The low sixteen are the detail levels A to P.
enum class LogLevel : uint32_t {
  FromType = 0,
  DetailInfoA = 0x00000001,  // The trace of DDI calls.
  DetailInfoP = 0x00008000,
  CopyToFile = 0x04000000,
  CopyToDebugger = 0x08000000,
  DetailInfo = 0x10000000,
  Info = 0x20000000,
  Warnings = 0x40000000,
  Errors = 0x80000000,
};

// A named source of events in Windows' Application log. Its mask, a registry value that is read
// again after five seconds, tells callers which details to write and switches on the copies to a
// text file and to the debugger. The mask never holds an event back.
class OEventLog {
 public:
  // What every event carries as its binary data.
  struct EventData {
    uint64_t version = 3;
    uint64_t tick_count = 0;
    uint64_t performance_count = 0;
    uint64_t level = 0;
    uint64_t thread_id = 0;
    uint64_t process_id = 0;
    uint64_t reserved = 0;
  };

  OEventLog(const OString& name, const OString& mask_name) { Init(name, mask_name); }
  virtual ~OEventLog() = default;

  // Whether the mask has any of the bits of `level`.
  bool IsEnabled(LogLevel level);

  // These answer whether the event log took the entry.
  virtual bool WriteEvent(EventType type, const OString& text, uint16_t category, LogLevel level);
  // Always writes: ask IsEnabled first.
  bool WriteTrace(const OString& text, uint16_t category, LogLevel level);
  // Writes an error report behind the tick prefix.
  bool WriteDebug(const OString& text, uint16_t category);
  // Writes an error of the driver's own, such as refused data.
  virtual bool WriteError(const OString& text);
  // Writes the error only the first time that this log is given `text`; answers whether it wrote.
  bool WriteErrorOnce(const OString& text);

  static OString GetLevelName(LogLevel level);
  static OString FormatLocalTime();
  // The time since the system started, such as "0000012.345: ".
  static OString FormatTickPrefix();

 private:
  void Init(const OString& name, const OString& mask_name);
  void InitMasks(const OString& mask_name);
  void RefreshMasks();
  static bool RegisterSource(const OString& name);
  bool Report(EventType type, const OString& text, uint16_t category, EventData data);
  void WriteEventToFile(const OString& text, const EventData& data);

  OString name_;
  OString mask_path_;
  std::atomic<uint32_t> mask_ = 0;
  std::atomic<uint32_t> mask_time_ = 0;

  OCriticalSection lock_;  // Guards what follows.
  std::unique_ptr<void, ReleaseWith<DeregisterEventSource>> source_;
  OString file_path_;  // Empty until the first entry for the file.
  // Once a program has held the file's lock for a whole time-out, entries no longer wait for it.
  const std::shared_ptr<MutexPatience> file_lock_patience_ = std::make_shared<MutexPatience>();
  std::set<std::basic_string<WCHAR>> errors_written_once_;
};

}  // namespace kestrun
