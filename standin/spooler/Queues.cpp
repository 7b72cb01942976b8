#include "standin/spooler/Queues.h"

#include <algorithm>
#include <map>

#include "platform/Kernel.h"
#include "standin/kernel/Failures.h"
#include "standin/kernel/Reset.h"
#include "standin/kernel/Resources.h"
#include "standin/kernel/Shared.h"
#include "standin/kernel/Unicode.h"
#include "standin/spooler/SampleDataFonts.h"

namespace standin {
namespace {

constexpr char kHandleKind[] = "printer";

struct Spooler {
  std::map<std::u16string, std::shared_ptr<const Queue>, NoCaseLess> queues{
      {kDefaultQueueName, std::make_shared<Queue>()}};
  // A handle is the address of its queue's name.
  std::map<HANDLE, std::unique_ptr<std::u16string>> handles;
};

const ResetHook queues_reset([] { *Shared<Spooler>() = {}; });
const ResetHook fill_hook([] { AddQueue(Queue()); }, ResetHook::Purpose::Fill);

constexpr std::u16string_view kPrintersKey = u"SYSTEM\\CurrentControlSet\\Control\\Print\\Printers";

std::u16string KeyNameOf(std::u16string_view queue_name) {
  std::u16string name(queue_name);
  std::ranges::replace(name, u'\\', u',');
  return name;
}

}  // namespace

Queue SampleQueue(std::u16string_view driver_name) {
  Queue queue;
  queue.driver_name = driver_name;
  if (driver_name.ends_with(u"300")) queue.devmode = Devmode(300);
  if (driver_name.ends_with(u"600")) queue.devmode = Devmode(600);
  return queue;
}

void AddQueue(Queue queue) {
  if (queue.driver_name.starts_with(u"Sample ")) {
    InstallSampleDataFonts(queue.name, queue.devmode.value_or(Devmode())->dmPrintQuality);
  } else {
    RemoveSampleDataFonts(queue.name);
  }
  const auto added = std::make_shared<const Queue>(std::move(queue));
  const Shared<Spooler> spooler;
  spooler->queues[added->name] = added;
}

void RemoveQueue(std::u16string_view name) {
  const Shared<Spooler> spooler;
  spooler->queues.erase(std::u16string(name));
}

std::shared_ptr<const Queue> QueueOf(HANDLE printer) {
  const Shared<Spooler> spooler;
  if (const auto handle = spooler->handles.find(printer); handle != spooler->handles.end()) {
    const auto queue = spooler->queues.find(*handle->second);
    if (queue != spooler->queues.end()) return queue->second;
  }
  return FailWith(ERROR_INVALID_HANDLE, nullptr);
}

Key* FindQueueKey(Hives& hives, std::u16string_view queue_name, bool create) {
  Key* const printers = hives.Root(HKEY_LOCAL_MACHINE)->Descend(kPrintersKey, create);
  if (printers == nullptr) return nullptr;
  // A key's name holds no backslash, so a remote queue's key has commas in its place.
  if (queue_name.find(u'\\') == std::u16string_view::npos) {
    return printers->Descend(queue_name, create);
  }
  return printers->Descend(KeyNameOf(queue_name), create);
}

std::u16string PrinterDataKey(std::u16string_view queue_name) {
  return u"HKLM\\" + std::u16string(kPrintersKey) + u'\\' + KeyNameOf(queue_name) +
         u"\\PrinterDriverData";
}

}  // namespace standin

using namespace standin;

BOOL OpenPrinterW(WCHAR* name, HANDLE* printer, PRINTER_DEFAULTSW*) {
  *printer = nullptr;
  if (ShouldFail(__func__)) return FALSE;
  const Shared<Spooler> spooler;
  if (!name || !spooler->queues.contains(name)) return FailWith(ERROR_INVALID_PRINTER_NAME, FALSE);
  auto opened = std::make_unique<std::u16string>(name);
  const HANDLE handle = opened.get();
  spooler->handles.emplace(handle, std::move(opened));
  NoteOpened(kHandleKind);
  *printer = handle;
  return TRUE;
}

BOOL ClosePrinter(HANDLE printer) {
  const Shared<Spooler> spooler;
  if (spooler->handles.erase(printer) == 0) return FailWith(ERROR_INVALID_HANDLE, FALSE);
  NoteClosed(kHandleKind);
  return TRUE;
}
