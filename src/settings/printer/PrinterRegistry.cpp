#include "settings/printer/PrinterRegistry.h"

#include "settings/printer/PrinterInfoCache.h"

namespace kestrun {
namespace {

struct Rule {
  WideView prefix;
  WideView replacement;
};

// Each is applied to the result of those before it.
constexpr Rule kAliases[] = {
    {TEXT("STOCK:"), TEXT("LOCAL:Paper Sizes")},
    {TEXT("SETTINGS:"), TEXT("DATA:Settings")},
    {TEXT("SECURITY:"), TEXT("DATA:Security")},
    {TEXT("CACHE:"), TEXT("DATA:Cache")},
    {TEXT("FONTS:"), TEXT("DATA:Downloaded Fonts")},
    {TEXT("PRESETS:"), TEXT("DATA:Presets")},
    {TEXT("DEBUG:"), TEXT("DATA:Development")},
    {TEXT("PAPERSIZES:"), TEXT("DATA:Paper Sizes")},
    {TEXT("USERSETTINGS:"), TEXT("USER:Printers/[PRINTER]/Settings")},
    {TEXT("DATA:"), TEXT("PRINT:Printers/[PRINTER]/PrinterDriverData")},
    {TEXT("MODEL:"), TEXT("PRINT:Printers/[PRINTER]/PrinterDriverData/Model")},
    {TEXT("MONITOR:"), TEXT("PRINT:Monitors/Kestrun Network Monitor")},
    {TEXT("NETWORK:"), TEXT("LOCAL:Network/@[SERVER]")},
    {TEXT("PNPDATA:"), TEXT("PRINT:Printers/[PRINTER]/PnPData")},
};

// The three stores that the user's copy for a server mirrors, and the keys that stand for them.
constexpr Rule kMirroredStores[] = {
    {TEXT("2:SYSTEM/CurrentControlSet/Control/Print"), TEXT("PRINT%3A")},
    {TEXT("2:SOFTWARE/Kestrun/Drivers"), TEXT("LOCAL%3A")},
    {TEXT("1:SOFTWARE/Kestrun/Drivers"), TEXT("USER%3A")},
};

}  // namespace

void PrinterRegistry::SetPrinter(const OString& printer_name) {
  const PrinterInfo& info = PrinterInfoCache::Instance().Lookup(printer_name);
  full_printer_name_ = info.GetPrinterName();
  printer_name_ = EscapeName(info.GetLocalPrinterName());
  driver_name_ = EscapeName(info.GetDriverName());
  port_name_ = EscapeName(info.GetPortName());
  server_name_ = EscapeName(info.GetServerName());
  maker_code_ = info.GetMakerCode();
  remote_ = info.IsRemote();
  NameResolutionContext();
}

// The queue's aliases and what FillPlaceholders puts into paths; escaped, none of the names holds
// a slash. Even a queue without names resolves otherwise than a plain ORegistry.
void PrinterRegistry::NameResolutionContext() {
  SetResolutionContext(OString("queue/") + printer_name_ + '/' + driver_name_ + '/' + port_name_ +
                       '/' + server_name_ + '/' + EscapeName(maker_code_));
}

void PrinterRegistry::ResolvePath(OString& path) const {
  if (path.Find(':') == kNotFound) return;
  for (const Rule& alias : kAliases) ReplaceRootPrefix(path, alias.prefix, alias.replacement);
  FillPlaceholders(path);
  ORegistry::ResolvePath(path);
}

// One after another, so that a placeholder within a name is filled too. Other programs compute the
// same keys.
void PrinterRegistry::FillPlaceholders(OString& path) const {
  // Every read comes here, and paths outside the queue's own keys hold none.
  if (path.Find('[') == kNotFound) return;
  const auto fill = [&path](WideView placeholder, const OString& name) {
    if (path.Wide().find(placeholder) != WideView::npos) path.ReplaceWide(placeholder, name.Wide());
  };
  fill(TEXT("[PRINTER]"), printer_name_);
  fill(TEXT("[MODEL]"), driver_name_);
  fill(TEXT("[PORT]"), port_name_);
  fill(TEXT("[SERVER]"), server_name_);
  fill(TEXT("[OEM]"), maker_code_);
}

RegistryKey PrinterRegistry::OpenKey(const OString& key_path, bool create) const {
  return ORegistry::OpenKey(remote_ ? Redirect(key_path) : key_path, create);
}

OString PrinterRegistry::Redirect(const OString& key_path) const {
  for (const Rule& store : kMirroredStores) {
    if (!key_path.StartsWithNoCase(store.prefix)) continue;
    return OString(TEXT("1:SOFTWARE/Kestrun/Drivers/@")) + server_name_ + TEXT("/") +
           store.replacement + key_path.Wide().substr(store.prefix.size());
  }
  return key_path;
}

}  // namespace kestrun
