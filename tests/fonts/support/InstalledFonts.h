// Stores fonts in the default queue's settings, as the programs that set a printer up do.
#pragma once

#include "fonts/datafonts/DataFontHeader.h"
#include "fonts/installed/DownloadedFontInfo.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {

struct StoredDownloadedFont {
  OString face_name = "Arial";
  uint32_t type = 1;  // 2 for a fixed size.
  uint32_t status = 0;
  uint32_t weight = 400;
  DownloadedFontInfo info = {};
};

// Adds the font behind those that the queue has. The values' paths begin with the answer.
OString StoreDownloadedFont(const StoredDownloadedFont& font);

// A magnetic-stripe font, the simplest kind of data font.
void StoreStripeFont(const OString& name, DataFontHeader header = {});

// These answer the registry with the new key as its base path, for further values.
// A printer-resident TrueType font with the file name MYFONT on module B, shown as Arial.
PrinterRegistry StoreOptionalFont(const OString& key_name, const OString& name);
PrinterRegistry StoreAlias(const OString& source, const OString& target);
PrinterRegistry StoreSubstitution(const OString& source, const OString& target);

}  // namespace kestrun
