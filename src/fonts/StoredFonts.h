// The reading of fonts that have one registry key each.
#pragma once

#include "fonts/FontBounds.h"
#include "foundation/diagnostics/DamagedData.h"
#include "foundation/system/OSynchronizer.h"
#include "model/PrinterModel.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {

// A binary value of up to `most_bytes`; empty when it cannot be read, and when it is longer, which
// is logged.
inline Bytes ReadWholeValue(const ORegistry& registry, const OString& name,
                            size_t most_bytes = kMaxStoredFontValueBytes) {
  const auto describe_excess = [&] {
    return "A stored font's value \"" + name + "\" is longer than " +
           OString::FromUnsigned(static_cast<uint32_t>(most_bytes)) + " bytes; it is left out.";
  };
  return registry.GetWholeBinary(name, most_bytes, describe_excess).value_or(Bytes());
}

// Calls `read(registry, key_name)` for each sub-key of `path`, with that key as the registry's base
// path. No other process changes the settings meanwhile. False, with nothing read, when the
// registry mutex could not be had; true, with nothing read, when there are more than `most`, which
// is logged. Their names are listed only when their count is within the bound.
template <typename Reader>
bool ForEachStoredFont(const PrinterModel& model, const OString& path, Reader read,
                       size_t most = kMaxStoredFontsOfAKind) {
  PrinterRegistry registry = model.GetPrinterRegistry();
  const OAutoLock lock(registry.GetMutex());
  if (!lock.IsLocked()) return false;
  bool too_many = false;
  const OStringArray key_names =
      registry.GetSubKeyNames(path, most, too_many).value_or(OStringArray());
  if (too_many) {
    ReportDamagedData("More than " + OString::FromUnsigned(static_cast<uint32_t>(most)) +
                      " fonts of one kind are stored; those are left out.");
    return true;
  }
  for (const OString& key_name : key_names) {
    registry.SetBasePath(path + '/' + ORegistry::EscapeName(key_name));
    read(registry, key_name);
  }
  return true;
}

}  // namespace kestrun
