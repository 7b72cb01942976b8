#pragma once

#include <optional>

#include "foundation/containers/OStringMap.h"
#include "foundation/resources/ODataSet.h"
#include "model/ModelRecord.h"
#include "model/capabilities/CapabilitiesData.h"
#include "model/capabilities/ClockCapabilities.h"
#include "model/capabilities/DriverInfo.h"
#include "model/capabilities/MagStripeCapabilities.h"
#include "model/capabilities/ManufacturerInfo.h"
#include "model/capabilities/RFIDCapabilities.h"
#include "model/capabilities/TemplateCapabilities.h"
#include "model/database/JoinedKey.h"
#include "model/database/NamedValue.h"
#include "model/database/StorageKey.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {

class OResourceFile;
class PrinterInfo;
class PrinterModel;

// The tables that describe a printer. The driver's section names the manufacturer and the model,
// the font table names the encodings, and the model names all the others.
enum class ModelDatabaseSection {
  Driver,
  Manufacturer,
  Model,
  BarCode,
  Encodings,
  Drawing,
  Features,
  Font,
  Method,
  RFID,
  MagStripe,
  CustomData,
  Maintenance,
};

// One printer's window on the model database, and the keeper of the records built from it. Select
// a section, then read its keys.
class PrinterModelData {
 public:
  // The value of a queue's registry whose change makes every process forget its cached records.
  static constexpr const char* kStampPath = "MODEL:Synchronization";

  void SetPrinter(const PrinterInfo& printer);

  const OString& GetPrinterName() const { return printer_name_; }
  const OString& GetLanguageCode() const { return language_code_; }
  const OString& GetMakerCode() const { return maker_code_; }
  PrinterRegistry& GetRegistry() { return registry_; }
  bool IsCacheEnabled() const { return cache_enabled_; }
  // The name under which the process-wide cache keeps something of this printer.
  StorageKey MakeStorageKey(std::string_view name) const {
    return {printer_name_, ascii_printer_name_, name};
  }

  // The archives are chosen by the first call.
  OResourceFile& OpenFiles();
  void SelectSection(ModelDatabaseSection section);
  // The name of a table, or a path "Source:Section".
  void SelectSectionByName(const DataText& name);
  // The path of the table that `key` names: the queue's choice, else the selected section's.
  OString GetSectionName(const DataText& key);

  // Keys of the selected section. "key(XY)" replaces "key" for the maker code "xy".

  OString GetString(const DataText& key, const DataText& fallback = {});
  OStringArray GetList(const DataText& key);
  bool GetBool(const DataText& key, bool fallback = false);
  int32_t GetInt(const DataText& key, int32_t fallback = 0);
  OMeasure GetLength(const DataText& key, const DataText& fallback = {});
  bool ListContains(const DataText& key, const DataText& text);
  // All keys, as they stand.
  OStringArray GetRecord();

  // The flags of the rows that name an entry of the list, in any case.
  template <typename Flag, size_t N>
  Flags<Flag> GetListFlags(const DataText& key, const NamedValue<Flag> (&table)[N]) {
    return FlagsOfList(GetList(key), table, LetterCase::Ignore);
  }

  // The flags of the rows that name a key which is true.
  template <typename Flag, size_t N>
  Flags<Flag> GetKeyFlags(const NamedValue<Flag> (&table)[N], std::string_view key_prefix = {}) {
    Flags<Flag> flags;
    for (const NamedValue<Flag>& row : table) {
      if (GetBool(JoinedKey{key_prefix, row.name}.View())) flags.Set(row.value);
    }
    return flags;
  }

  // The printer font that the keys `stem`.Name, `stem`.Size and `stem`.Weight describe.
  FontEntry GetFontEntry(std::string_view stem);

  // Lets the model correct an entry that was just read, and returns to the "BarCode" table, as the
  // model may look at others meanwhile.
  void AdjustSymbologyEntry(const PrinterModel& model, SymbologyEntry& entry,
                            BarCodeSymbology symbology);

  // A value of the encodings table. The queue's registry keeps it as it was first read; this object
  // keeps it until it is told to forget it.
  OString GetEncodingValue(const OString& key);
  void ForgetEncodingValues() { encoding_values_.RemoveAll(); }

  // Takes the main record from the process-wide cache, or builds it.
  void LoadModelRecord();
  const ModelRecord& GetModelRecord() const { return record_; }
  // The stamp that the queue's settings had when the main record was loaded.
  uint32_t GetStamp() const { return stamp_; }
  // Whether the process-wide cache holds what was built under that stamp, and so gives and keeps
  // what this printer builds. Once another stamp has emptied it, this printer builds from other
  // settings than the cache's, and keeps what it builds to itself. Ask while holding the cache's
  // lock, and hold it until the store.
  bool IsStorageCurrent() const;

  // Each of these is taken from the process-wide cache, or built, when it is first asked for.

  const DriverInfo& GetDriverInfo();
  const ManufacturerInfo& GetManufacturerInfo();
  const CapabilitiesData& GetCapabilities(const PrinterModel& model);
  const ClockCapabilities& GetClockCapabilities(const PrinterModel& model);
  const TemplateCapabilities& GetTemplateCapabilities();
  const RFIDCapabilities& GetRFIDCapabilities();
  const MagStripeCapabilities& GetMagStripeCapabilities();

 private:
  void SelectTable(const DataText& key);
  // Calls `read` with the key that the maker rule chooses.
  template <typename Read>
  auto ReadByMakersRule(const DataText& key, Read read);
  OString ReadEncodingValue(const OString& key);

  template <typename Record, typename Build>
  const Record& GetOrBuild(std::optional<Record>& held, const char* name, Build build);

  ODataSet data_set_;
  OResourceFile* files_ = nullptr;  // Owned by the archive cache.
  PrinterRegistry registry_;
  OString printer_name_;
  std::optional<std::string> ascii_printer_name_;  // When it is plain ASCII.
  OString driver_name_;
  OString driver_path_;  // "Driver:" and the name.
  OString language_code_;
  OString maker_code_;
  OString key_suffix_;
  // The same as bytes, when it is plain ASCII and so the same in every code page.
  std::optional<std::string> narrow_key_suffix_;
  OString model_path_;  // Empty until it is first needed.
  bool cache_enabled_ = true;
  uint32_t stamp_ = 0;
  OStringMap<OString> encoding_values_;  // Every printed text asks for several.

  ModelRecord record_;
  std::optional<DriverInfo> driver_info_;
  std::optional<ManufacturerInfo> manufacturer_info_;
  std::optional<CapabilitiesData> capabilities_;
  std::optional<ClockCapabilities> clock_capabilities_;
  std::optional<TemplateCapabilities> template_capabilities_;
  std::optional<RFIDCapabilities> rfid_capabilities_;
  std::optional<MagStripeCapabilities> mag_stripe_capabilities_;
};

}  // namespace kestrun
