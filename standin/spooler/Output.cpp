// The bytes that jobs send to their printers.
#include <algorithm>
#include <mutex>

#include "standin/kernel/Failures.h"
#include "standin/kernel/Reset.h"
#include "standin/spooler/Queues.h"

namespace standin {
namespace {

struct Output {
  std::vector<std::string> writes;
  uint64_t byte_count = 0;
  size_t write_limit = SIZE_MAX;
  bool discard = false;
};

std::mutex mutex;
Output output;

const ResetHook reset_hook([] { output = Output(); });

std::string Join(const std::vector<std::string>& writes) {
  std::string bytes;
  for (const std::string& write : writes) bytes += write;
  return bytes;
}

}  // namespace

std::vector<std::string> SpooledWrites() {
  const std::lock_guard lock(mutex);
  return output.writes;
}

std::string SpooledBytes() { return Join(SpooledWrites()); }

std::string TakeSpooledBytes() {
  const std::lock_guard lock(mutex);
  std::string bytes = Join(output.writes);
  output.writes.clear();
  return bytes;
}

uint64_t SpooledByteCount() {
  const std::lock_guard lock(mutex);
  return output.byte_count;
}

void DiscardSpooledBytes() {
  const std::lock_guard lock(mutex);
  output.discard = true;
}

void LimitWriteSize(size_t count) {
  const std::lock_guard lock(mutex);
  output.write_limit = count;
}

}  // namespace standin

using namespace standin;

BOOL WritePrinter(HANDLE printer, void* data, DWORD size, DWORD* written) {
  *written = 0;
  if (ShouldFail(__func__) || !QueueOf(printer)) return FALSE;
  const std::lock_guard lock(mutex);
  const size_t taken = std::min<size_t>(size, output.write_limit);
  if (!output.discard) output.writes.emplace_back(static_cast<const char*>(data), taken);
  output.byte_count += taken;
  *written = static_cast<DWORD>(taken);
  return TRUE;
}
