// A queue's printer data, which the spooler keeps in the registry.
#include <algorithm>

#include "standin/kernel/Failures.h"
#include "standin/registry/RegistryControls.h"
#include "standin/spooler/Queues.h"

using namespace standin;

namespace {

DWORD ReadData(HANDLE printer, const WCHAR* key, const WCHAR* name, DWORD* type, BYTE* data,
               DWORD size, DWORD* needed) {
  const auto queue = QueueOf(printer);
  if (!queue) return ERROR_INVALID_HANDLE;
  const auto value = GetRegistryValue(QueueKey(queue->name) + u'\\' + key, name);
  if (!value) return ERROR_FILE_NOT_FOUND;
  if (type) *type = value->type;
  *needed = static_cast<DWORD>(value->data.size());
  if (size < *needed) return ERROR_MORE_DATA;
  std::copy(value->data.begin(), value->data.end(), data);
  return ERROR_SUCCESS;
}

}  // namespace

DWORD GetPrinterDataW(HANDLE printer, WCHAR* name, DWORD* type, BYTE* data, DWORD size,
                      DWORD* needed) {
  if (ShouldFail(__func__)) return kInjectedError;
  return ReadData(printer, u"PrinterDriverData", name, type, data, size, needed);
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
  SetRegistryValue(PrinterDataKey(queue->name), name, {type, {data, data + size}});
  return ERROR_SUCCESS;
}
