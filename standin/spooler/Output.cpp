// The bytes that jobs send to their printers.
#include <algorithm>
#include <map>
#include <thread>

#include "standin/kernel/Failures.h"
#include "standin/kernel/Reset.h"
#include "standin/kernel/Shared.h"
#include "standin/spooler/Queues.h"

namespace standin {
namespace {

struct Output {
  std::vector<std::string> writes;
  std::map<std::thread::id, std::string> by_thread;
  uint64_t byte_count = 0;
  size_t write_limit = SIZE_MAX;
  bool discard = false;
};

const ResetHook output_reset([] { *Shared<Output>() = {}; });

std::string Join(const std::vector<std::string>& writes) {
  std::string bytes;
  for (const std::string& write : writes) bytes += write;
  return bytes;
}

}  // namespace

std::vector<std::string> SpooledWrites() { return Shared<Output>()->writes; }

std::string SpooledBytes() { return Join(SpooledWrites()); }

std::string TakeSpooledBytes() {
  const Shared<Output> output;
  std::string bytes = Join(output->writes);
  output->writes.clear();
  return bytes;
}

uint64_t SpooledByteCount() { return Shared<Output>()->byte_count; }

std::string SpooledBytesOfThread(std::thread::id thread) {
  const Shared<Output> output;
  const auto bytes = output->by_thread.find(thread);
  return bytes == output->by_thread.end() ? std::string() : bytes->second;
}

void DiscardSpooledBytes() { Shared<Output>()->discard = true; }

void LimitWriteSize(size_t count) { Shared<Output>()->write_limit = count; }

}  // namespace standin

using namespace standin;

BOOL WritePrinter(HANDLE printer, void* data, DWORD size, DWORD* written) {
  *written = 0;
  if (ShouldFail(__func__) || !QueueOf(printer)) return FALSE;
  const Shared<Output> output;
  const size_t taken = std::min<size_t>(size, output->write_limit);
  if (!output->discard) {
    const std::string_view bytes(static_cast<const char*>(data), taken);
    output->writes.emplace_back(bytes);
    output->by_thread[std::this_thread::get_id()] += bytes;
  }
  output->byte_count += taken;
  *written = static_cast<DWORD>(taken);
  return TRUE;
}
