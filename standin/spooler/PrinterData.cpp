// A queue's printer data, which the spooler keeps in the registry.
#include <algorithm>

#include "standin/kernel/Failures.h"
#include "standin/kernel/Shared.h"
#include "standin/spooler/Queues.h"

using namespace standin;

namespace {

constexpr std::u16string_view kDriverDataKey = u"PrinterDriverData";

DWORD ReadData(HANDLE printer, std::u16string_view key, const WCHAR* name, DWORD* type, BYTE* data,
               DWORD size, DWORD* needed) {
  const auto queue = QueueOf(printer);
  if (!queue) return ERROR_INVALID_HANDLE;
  // The key is taken as a path below the queue's key, where backslashes in front mean nothing.
  key.remove_prefix(std::min(key.find_first_not_of(u'\\'), key.size()));
  const Shared<Hives> hives;
  Key* const queue_key = FindQueueKey(*hives, queue->name, /*create=*/false);
  Key* const data_key = queue_key ? queue_key->Descend(key, /*create=*/false) : nullptr;
  const RegistryValue* const value = data_key ? data_key->values.Find(name) : nullptr;
  if (value == nullptr) return ERROR_FILE_NOT_FOUND;
  if (type) *type = value->type;
  *needed = static_cast<DWORD>(value->data.size());
  if (size < *needed) return ERROR_MORE_DATA;
  std::ranges::copy(value->data, data);
  return ERROR_SUCCESS;
}

}  // namespace

DWORD GetPrinterDataW(HANDLE printer, WCHAR* name, DWORD* type, BYTE* data, DWORD size,
                      DWORD* needed) {
  if (ShouldFail(__func__)) return kInjectedError;
  return ReadData(printer, kDriverDataKey, name, type, data, size, needed);
}

DWORD GetPrinterDataExW(HANDLE printer, const WCHAR* key, const WCHAR* name, DWORD* type,
                        BYTE* data, DWORD size, DWORD* needed) {
  if (ShouldFail(__func__)) return kInjectedError;
  return ReadData(printer, key, name, type, data, size, needed);
}

DWORD SetPrinterDataW(HANDLE printer, WCHAR* name, DWORD type, BYTE* data, DWORD size) {
  if (ShouldFail(__func__)) return kInjectedError;
  const auto queue = QueueOf(printer);
  if (!queue) return ERROR_INVALID_HANDLE;
  const Shared<Hives> hives;
  Key* const queue_key = FindQueueKey(*hives, queue->name, /*create=*/true);
  queue_key->Descend(kDriverDataKey, /*create=*/true)->SetValue(name, type, {data, size});
  return ERROR_SUCCESS;
}
