/*
 * Writes font entries into the settings of the default queue, for tests that need fonts already
 * installed. A downloaded font is a group of values under one numbered prefix, counted by a
 * running total, while the other kinds each get a key of their own below a "DATA:" list, opened
 * through OpenFontKey. What comes back, a prefix or a registry based at the new key, lets the
 * caller add or overwrite values of the same font.
 */
#include "tests/fonts/support/InstalledFonts.h"

#include "fonts/datafonts/DataFont_MagStripe.h"
#include "standin/spooler/SpoolerControls.h"

namespace kestrun {
namespace {

PrinterRegistry OpenFontKey(const OString& list, const OString& key_name) {
  PrinterRegistry registry(standin::kDefaultQueueName);
  registry.SetBasePath(list + '/' + ORegistry::EscapeName(key_name));
  return registry;
}

PrinterRegistry StoreNames(const OString& list, const OString& source, const OString& target) {
  PrinterRegistry key = OpenFontKey(list, source);
  // The key's own name has passed through EscapeName, so the plain names are kept as values.
  key.SetString("Source Name", source);
  key.SetString("Target Name", target);
  return key;
}

}  // namespace

OString StoreDownloadedFont(const StoredDownloadedFont& font) {
  const PrinterRegistry registry(standin::kDefaultQueueName);
  const uint32_t number = registry.GetDword("Fonts:Downloaded Font Total", 0) + 1;
  registry.SetDword("Fonts:Downloaded Font Total", number);
  // Two digits up to 99: a total of 2 makes this font "03", and a total of 11 makes it "12".
  const OString prefix = "Fonts:Downloaded Font " + OString::FromUnsigned(number / 10) +
                         OString::FromUnsigned(number % 10) + ":: ";
  registry.SetString(prefix + "Face Name", font.face_name);
  registry.SetDword(prefix + "Type", font.type);
  registry.SetDword(prefix + "Status", font.status);
  registry.SetDword(prefix + "Weight", font.weight);
  registry.SetBinary(prefix + "FontInfo", BytesOf(font.info));
  return prefix;
}

void StoreStripeFont(const OString& name, DataFontHeader header) {
  // The header is the function's own copy; a kind set by the caller is replaced here, before the
  // bytes are taken.
  header.kind = DataFontKind::MagStripe;
  Bytes data;
  AppendBytes(data, BytesOf(header));
  AppendBytes(data, DataFont_MagStripe().GetParameters());
  const PrinterRegistry key = OpenFontKey("DATA:Data Fonts", name);
  key.SetString("Name", name);
  key.SetBinary("Data", data);
}

PrinterRegistry StoreOptionalFont(const OString& key_name, const OString& name) {
  PrinterRegistry key = OpenFontKey("DATA:Optional Fonts", key_name);
  key.SetString("Name", name);
  key.SetDword("Type", 1);
  key.SetDword("Category", 1);
  key.SetString("File Name", "MYFONT");
  key.SetDword("Location", 'B');
  key.SetString("Screen Font", "Arial");
  key.SetDword("Weight", 400);
  key.SetDword("Nominal Width", 0x10000);
  key.SetDword("Horizontal Ratio", 0x10000);
  return key;
}

PrinterRegistry StoreAlias(const OString& source, const OString& target) {
  return StoreNames("DATA:Alias Fonts", source, target);
}

PrinterRegistry StoreSubstitution(const OString& source, const OString& target) {
  return StoreNames("DATA:Font Substitutions", source, target);
}

}  // namespace kestrun
