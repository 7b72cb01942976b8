// What the lists of fonts that keep one registry key for each font have in common.
#pragma once

#include "foundation/system/OSynchronizer.h"
#include "model/PrinterModel.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {

// 1.0 in the 16.16 fixed point in which scales are stored.
inline constexpr uint32_t kUnitScale = 0x10000;

constexpr float FixedToFloat(uint32_t scale) { return static_cast<float>(scale) / kUnitScale; }

// Calls `read(registry, key_name)` for each sub-key of `path`, with that key as the registry's base
// path. No other process changes the settings meanwhile.
template <typename Reader>
void ForEachStoredFont(const PrinterModel& model, const OString& path, Reader read) {
  PrinterRegistry registry = model.GetPrinterRegistry();
  const OAutoLock lock(registry.GetMutex());
  if (!lock.IsLocked()) return;
  for (const OString& key_name : registry.GetSubKeyNames(path).value_or(OStringArray())) {
    registry.SetBasePath(path + '/' + ORegistry::EscapeName(key_name));
    read(registry, key_name);
  }
}

}  // namespace kestrun
