// The reading of fonts that have one registry key each.
#pragma once

#include <algorithm>

#include "foundation/system/OSynchronizer.h"
#include "model/PrinterModel.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {

// A binary value of any size up to its bound; empty when it cannot be read.
inline Bytes ReadWholeValue(const ORegistry& registry, const OString& name) {
  return registry.GetWholeBinary(name).value_or(Bytes());
}

// Calls `read(registry, key_name)` for each sub-key of `path`, with that key as the registry's base
// path. No other process changes the settings meanwhile. False, with nothing read, when the
// registry mutex could not be had.
template <typename Reader>
bool ForEachStoredFont(const PrinterModel& model, const OString& path, Reader read) {
  PrinterRegistry registry = model.GetPrinterRegistry();
  const OAutoLock lock(registry.GetMutex());
  if (!lock.IsLocked()) return false;
  for (const OString& key_name : registry.GetSubKeyNames(path).value_or(OStringArray())) {
    registry.SetBasePath(path + '/' + ORegistry::EscapeName(key_name));
    read(registry, key_name);
  }
  return true;
}

}  // namespace kestrun
