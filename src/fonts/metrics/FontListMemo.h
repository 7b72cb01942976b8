#pragma once

#include "fonts/metrics/FontMetrics.h"
#include "fonts/metrics/FontMetricsBlob.h"

namespace kestrun {

// The font lists last decoded from the remembered bytes of the printers printed on last, for the
// whole process. Every PDEV of a printer reads the same bytes, and copying decoded fonts costs a
// fraction of decoding them again. Lists are handed out only for bytes equal to those they were
// decoded from, so whatever empties or replaces the remembered bytes (a new stamp, a list built
// afresh) is seen at the next read. It keeps at most kMostRememberedFontListBytes of lists.
class FontListMemo {
 public:
  // Appends to `fonts` and then to `alternates` the two lists that the loaded `blob` holds, as
  // reading them from it would.
  static void Read(const OString& printer_name, FontMetricsBlob& blob, bool limits_magnification,
                   OList_T<FontMetrics>& fonts, OList_T<FontMetrics>& alternates);
  // Forgets every list, as when the driver is disabled.
  static void Clear();
  // The printers whose lists are kept, and what their lists take in bytes.
  static int CountPrinters();
  static size_t GetCost();
};

}  // namespace kestrun
