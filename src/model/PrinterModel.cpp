/*
 * Answers what one queue's printer can do by reading keys of the model database through the
 * PrinterModelData that the model owns. Create picks the kind of model and Initialize loads the
 * main record, which the inline getters then read through a reference. The other look-ups go
 * through Select, which points the shared data object at a section before a value is read from it.
 * Capability records come from that same object, and the texts of predefined stocks also pass
 * through the process-wide cache.
 */
#include "model/PrinterModel.h"

#include "foundation/containers/FactoryRegistry.h"
#include "foundation/math/Arithmetic.h"
#include "foundation/resources/OResourceFile.h"
#include "model/PrinterModelDataStorage.h"
#include "model/database/PrinterModelData.h"
#include "settings/printer/PrinterInfo.h"

namespace kestrun {

std::unique_ptr<PrinterModel> PrinterModel::Create(const PrinterInfo& printer) {
  // The registered kind is looked up by the printer's language, so a derived model can override
  // the virtual methods. Set-up waits for Initialize, which works alike on a registered kind and
  // on the plain model that serves every other language.
  auto model =
      FactoryRegistry::Create<PrinterModel>(printer.GetLanguageCode().Narrow(), "PrinterModel");
  if (!model) model = std::make_unique<PrinterModel>();
  model->Initialize(printer);
  return model;
}

// data_ is declared before record_ in the class and so is constructed first; the reference would
// otherwise be bound through a null pointer. It is bound only once, so a reload has to refill the
// same record object.
PrinterModel::PrinterModel()
    : data_(std::make_unique<PrinterModelData>()), record_(data_->GetModelRecord()) {}

// Defined here because the header only declares PrinterModelData, and unique_ptr needs the
// complete type to delete it.
PrinterModel::~PrinterModel() = default;

void PrinterModel::Initialize(const PrinterInfo& printer) {
  // The printer comes first, since the record to load depends on it.
  data_->SetPrinter(printer);
  data_->LoadModelRecord();
}

void PrinterModel::ResetModelData() {
  const PrinterRegistry& registry = GetPrinterRegistry();
  // The clock may not have moved since the last reset, and an equal stamp would change nothing.
  const uint32_t old_stamp = registry.GetDword(PrinterModelData::kStampPath, 0);
  // The old stamp is read before the key is deleted. If it was 5000 and the tick count is still
  // 5000, 5001 is written, so caches built under 5000 are seen as outdated.
  const uint32_t ticks = GetTickCount();
  registry.DeleteKey("MODEL:", /*recursive=*/true);
  registry.SetDword(PrinterModelData::kStampPath, ticks == old_stamp ? ticks + 1 : ticks);
  registry.SetBool("MODEL:Screen Font Mapping", false);
  // Loaded last, so that the record is read under the new stamp and not under the one just
  // replaced.
  data_->LoadModelRecord();
}

void PrinterModel::ForgetEncodingValues() const { data_->ForgetEncodingValues(); }

bool PrinterModel::IsModelDataCacheEnabled() const { return data_->IsCacheEnabled(); }
uint32_t PrinterModel::GetModelDataStamp() const { return data_->GetStamp(); }
const OString& PrinterModel::GetPrinterName() const { return data_->GetPrinterName(); }
PrinterRegistry& PrinterModel::GetPrinterRegistry() const { return data_->GetRegistry(); }
std::string_view PrinterModel::GetLanguageCode() const { return data_->GetLanguageCode().Narrow(); }
OString PrinterModel::GetMakerTag() const { return 'o' + data_->GetMakerCode(); }

// The selection is state of data_, shared by all look-ups. Read from the returned reference at
// once: the next Select, even one inside another getter, moves it to a different section.
PrinterModelData& PrinterModel::Select(const DataText& section) const {
  data_->SelectSectionByName(section);
  return *data_;
}

OString PrinterModel::GetString(const DataText& section, const DataText& key,
                                const DataText& fallback) const {
  return Select(section).GetString(key, fallback);
}

OStringArray PrinterModel::GetList(const DataText& section, const DataText& key) const {
  return Select(section).GetList(key);
}

bool PrinterModel::GetBool(const DataText& section, const DataText& key, bool fallback) const {
  return Select(section).GetBool(key, fallback);
}

int32_t PrinterModel::GetInt(const DataText& section, const DataText& key, int32_t fallback) const {
  return Select(section).GetInt(key, fallback);
}

bool PrinterModel::ListContains(const DataText& section, const DataText& key,
                                const DataText& text) const {
  return Select(section).ListContains(key, text);
}

OStringArray PrinterModel::GetRecord(const DataText& section) const {
  return Select(section).GetRecord();
}

OResourceFile& PrinterModel::GetModelFiles() const { return data_->OpenFiles(); }

std::optional<Bytes> PrinterModel::GetModelResource(const OString& name) const {
  const std::optional<ByteView> bytes = GetModelFiles().GetResourceData(name);
  // No value means that there is no such entry, while an entry of zero length gives empty Bytes.
  if (!bytes) return std::nullopt;
  return Bytes(bytes->begin(), bytes->end());
}

const DriverInfo& PrinterModel::GetDriverInfo() const { return data_->GetDriverInfo(); }

const ManufacturerInfo& PrinterModel::GetManufacturerInfo() const {
  return data_->GetManufacturerInfo();
}

const CapabilitiesData& PrinterModel::GetCapabilities() const {
  // The model passes itself along so that the building of the record can call back the virtual
  // hooks of a derived kind.
  return data_->GetCapabilities(*this);
}

const ClockCapabilities& PrinterModel::GetClockCapabilitiesRecord() const {
  return data_->GetClockCapabilities(*this);
}

const TemplateCapabilities& PrinterModel::GetTemplateCapabilities() const {
  return data_->GetTemplateCapabilities();
}

const RFIDCapabilities& PrinterModel::GetRFIDCapabilities() const {
  return data_->GetRFIDCapabilities();
}

const MagStripeCapabilities& PrinterModel::GetMagStripeCapabilities() const {
  return data_->GetMagStripeCapabilities();
}

OMeasure PrinterModel::GetDefaultMediaWidth() const {
  // A stock of 100 mm with a liner of 2 mm gives 100000 + 2 * 2000 micrometres, which is 104 mm.
  // The liner width is virtual, so a derived kind changes this result too.
  return OMeasure::FromMicrometres(GetDefaultStockWidth().GetMicrometres() +
                                   2 * GetDefaultLinerWidth().GetMicrometres());
}

OMeasure PrinterModel::GetMinimumVariableLengthBottomMargin() const {
  return Select("Features")
      .GetLength("Stock.Continuous.VariableLength.Margin.Bottom.Min", "1.0 mm");
}

OString PrinterModel::GetCachedModelText(const char* cache_name, const char* key) const {
  // Held until the return, so that no other thread can change the cache's stamp between the
  // question, the look-up and the store. The storage calls below take the same lock again on this
  // thread.
  const PrinterModelDataStorage::Lock lock;
  const StorageKey storage_key = data_->MakeStorageKey(cache_name);
  const bool shared = data_->IsStorageCurrent();
  if (shared) {
    if (const auto cached = PrinterModelDataStorage::GetString(storage_key)) return *cached;
  }
  // Without a current cache the text still comes from the database, but it is not stored, as it
  // would mix settings of two stamps.
  OString text = GetString("Model", key);
  if (shared) PrinterModelDataStorage::SetString(storage_key, text);
  return text;
}

OStringArray PrinterModel::GetPredefinedStocks() const {
  return OStringArray::Split(GetCachedModelText(":PredefinedStocks", "Stock.Predefined"), ",");
}

OString PrinterModel::GetDefaultPredefinedStock() const {
  return GetCachedModelText(":DefaultPredefinedStock", "Stock.Predefined.Default");
}

// With 1000 units and 203 dots to the inch, 406 dots become 406 * 1000 / 203 = 2000 units. A map
// resolution of 0 means that units are dots, and the value passes unchanged.
int32_t PrinterModel::ToMapResolution(int32_t value, int32_t dots_per_inch) const {
  if (GetMapResolution() == 0) return value;
  return MulDivInt(value, GetMapResolution(),
                   dots_per_inch != 0 ? dots_per_inch : GetResolutionX());
}

int32_t PrinterModel::FromMapResolution(int32_t value, int32_t dots_per_inch) const {
  // Here the map resolution is the divisor, so this test also prevents a division by zero. In the
  // example above, 2000 units come back as 406 dots.
  if (GetMapResolution() == 0) return value;
  return MulDivInt(value, dots_per_inch != 0 ? dots_per_inch : GetResolutionX(),
                   GetMapResolution());
}

uint32_t PrinterModel::GetDefaultOrientation() const {
  const OString orientation = GetString("Model", "~Orientation.Default");
  // A missing or unknown text counts as portrait.
  const bool landscape =
      orientation.EqualsNoCase("Landscape") || orientation.EqualsNoCase("Landscape180");
  return landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

bool PrinterModel::HasCode128EncodingFlags(Flags<Code128Option> options) const {
  const SymbologyEntry entry = GetTableEntry(GetCapabilities(), BarCodeSymbology::Code128);
  // The option bits count only for an entry that is offered, and one bit in common is enough.
  return entry.IsOffered() && options.HasAny(Flags<Code128Option>(entry.options.bits));
}

bool PrinterModel::SupportsDataMatrixFunctionCode5() const {
  return ListContains("BarCode", "DataMatrix.FunctionCodes", "5");
}

bool PrinterModel::SupportsDataMatrixFunctionCode6() const {
  return ListContains("BarCode", "DataMatrix.FunctionCodes", "6");
}

ColorSetupMode PrinterModel::GetColorSetupMode() const {
  // Any text but modeCMYK, a missing one included, means CMY.
  const bool cmyk = GetString("Model", "~Color.SetupUI.Mode").EqualsNoCase("modeCMYK");
  return cmyk ? ColorSetupMode::CMYK : ColorSetupMode::CMY;
}

OStringArray PrinterModel::GetRibbons() const { return GetList("Model", "~Ribbons"); }
OString PrinterModel::GetDefaultRibbon() const { return GetString("Model", "~Ribbons.Default"); }
bool PrinterModel::HasInhibitorPanel() const { return GetBool("Features", "~Inhibitor.Panel"); }
// Unlike the inhibitor panel, this one is assumed present unless the database denies it.
bool PrinterModel::HasUVPanel24() const { return GetBool("Features", "~UV.Panel.24", true); }

bool PrinterModel::HasGuillotineCutter() const { return GetBool("Model", "~Cutter.Guillotine"); }
// The defaults of the two cutters differ: a model that says nothing about them has a rotary cutter
// and no guillotine.
bool PrinterModel::HasRotaryCutter() const { return GetBool("Model", "~Cutter.Rotary", true); }

CutterType PrinterModel::GetDefaultCutter() const {
  using enum CutterType;
  const OString name = GetString("Model", "~Cutter.Default").Trim();
  // An empty or unknown name falls back to the rotary cutter if the model has one. value_or
  // evaluates its argument even when the name is known, so HasRotaryCutter moves the section
  // selection each time; name is already read by then.
  return FindNamedValue<CutterType>(name, {{"Guillotine", Guillotine}, {"Rotary", Rotary}})
      .value_or(HasRotaryCutter() ? Rotary : Guillotine);
}

// The queue's setting counts only when the model has both cutters. With one, the answer is fixed
// and a stored setting is ignored; with neither, it is Rotary.
CutterType PrinterModel::GetCutterType() const {
  if (!HasGuillotineCutter()) return CutterType::Rotary;
  if (!HasRotaryCutter()) return CutterType::Guillotine;
  const auto fallback = static_cast<uint32_t>(GetDefaultCutter());
  return static_cast<CutterType>(GetPrinterRegistry().GetDword("Settings:Cutter Type", fallback));
}

int32_t PrinterModel::GetMaximumCutInterval() const {
  // Without the key the limit is the largest int32_t, so no interval can exceed it.
  return GetInt("Features", "Action.Cut.Interval.Max", INT32_MAX);
}

OptionWord PrinterModel::GetRFIDEntry8Flags() const {
  return GetTableEntry(GetRFIDCapabilities(), RFIDTagFamily::EPCGen2).options;
}

}  // namespace kestrun
