// The event log and the debugger's output.
#include "standin/kernel/Checkpoint.h"
#include "standin/kernel/Controls.h"
#include "standin/kernel/Failures.h"
#include "standin/kernel/Objects.h"
#include "standin/kernel/Reset.h"
#include "standin/kernel/Shared.h"
#include "standin/kernel/Unicode.h"

namespace standin {
namespace {

struct Logs {
  std::vector<LoggedEvent> events;
  std::u16string debugger_output;
};

struct EventSource final : KernelObject {
  explicit EventSource(const WCHAR* source_name) : name(source_name) {}
  const std::u16string name;
};

// Assigning a fresh Logs empties the events and the debugger's output together.
const ResetHook event_log_reset([] { *Shared<Logs>() = {}; });

}  // namespace

std::vector<LoggedEvent> LoggedEvents() { return Shared<Logs>()->events; }

std::vector<std::string> LoggedErrors() {
  std::vector<std::string> texts;
  for (const LoggedEvent& event : LoggedEvents()) {
    // Events of the other types are skipped, and the texts keep the order in which they were
    // reported.
    if (event.type == EVENTLOG_ERROR_TYPE) texts.push_back(ToUtf8(event.text));
  }
  return texts;
}

std::u16string DebuggerOutput() { return Shared<Logs>()->debugger_output; }

}  // namespace standin

using namespace standin;

HANDLE RegisterEventSourceW(const WCHAR*, const WCHAR* source) {
  if (ShouldFail(__func__)) return nullptr;
  return OpenHandle(std::make_shared<EventSource>(source), "event source");
}

BOOL ReportEventW(HANDLE handle, WORD type, WORD category, DWORD id, void*, WORD text_count,
                  DWORD data_size, const WCHAR** texts, void* data) {
  if (ShouldFail(__func__)) return FALSE;
  const auto source = FindObject<EventSource>(handle);
  if (!source) return FALSE;
  const auto* const bytes = static_cast<const uint8_t*>(data);
  // The bytes are copied, so the event does not depend on the caller's buffer. With a size of 0
  // the range is empty, and data may then be null.
  LoggedEvent event{source->name, type, category, id, {}, {bytes, bytes + data_size}};
  // The texts are joined with nothing between them: "ab" and "c" are logged as "abc".
  for (WORD i = 0; i < text_count; ++i) event.text += texts[i];
  // This undo drops whichever event is last, so it is right only when the later events have been
  // undone before it.
  RememberUndo([] { Shared<Logs>()->events.pop_back(); });
  Shared<Logs>()->events.push_back(std::move(event));
  return TRUE;
}

BOOL DeregisterEventSource(HANDLE source) {
  // A handle for which no EventSource is found gives FALSE and is not passed to CloseHandle.
  return FindObject<EventSource>(source) && CloseHandle(source);
}

void OutputDebugStringW(const WCHAR* text) {
  if (HasCheckpoint()) {
    // The output only grows at its end, so the old length is enough to restore it: if 5 characters
    // are added to 10, the undo cuts the text back to 10.
    const size_t size = Shared<Logs>()->debugger_output.size();
    RememberUndo([size] { Shared<Logs>()->debugger_output.resize(size); });
  }
  Shared<Logs>()->debugger_output += text;
}
