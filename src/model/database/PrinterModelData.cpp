#include "model/database/PrinterModelData.h"

#include "foundation/resources/OResourceCache.h"
#include "foundation/system/SystemInfo.h"
#include "model/PrinterModel.h"
#include "model/database/FixedText.h"
#include "settings/printer/PrinterInfo.h"

namespace kestrun {
namespace {

constexpr int32_t kNormalFontWeight = 400;

// The keys that name the tables, in the order of ModelDatabaseSection.
constexpr const char* kTableKeys[] = {
    "Driver", "Manufacturer", "Model", "BarCode",   "Encodings",   "Drawing",    "Features",
    "Font",   "Method",       "RFID",  "MagStripe", "~CustomData", "Maintenance"};

constexpr NamedValue<ModelDatabaseSection> kSectionsNotNamedByTheModel[] = {
    {"Driver", ModelDatabaseSection::Driver},
    {"Manufacturer", ModelDatabaseSection::Manufacturer},
    {"Model", ModelDatabaseSection::Model},
    {"Encodings", ModelDatabaseSection::Encodings},
};

}  // namespace

void PrinterModelData::SetPrinter(const PrinterInfo& printer) {
  printer_name_ = printer.GetPrinterName();
  driver_name_ = printer.GetDriverName();
  language_code_ = printer.GetLanguageCode();
  maker_code_ = printer.GetMakerCode();
  key_suffix_ = ('(' + maker_code_ + ')').MakeUpper();
  registry_.SetPrinter(printer_name_);
}

OResourceFile& PrinterModelData::OpenFiles() {
  if (!files_) {
    const OString stem = GetDriverDirectory() + '\\' + maker_code_ + '#';
    files_ = &OResourceCache::Instance()->GetResourceFile(stem + "base.ddz;" + stem +
                                                          language_code_ + ".ddz");
    data_set_.SetResourceFile(files_);
  }
  return *files_;
}

void PrinterModelData::SelectSection(ModelDatabaseSection section) {
  using enum ModelDatabaseSection;
  OpenFiles();
  const auto number = static_cast<size_t>(section);
  if (number >= std::size(kTableKeys)) return data_set_.SetSectionPath({});

  switch (section) {
    case Driver: return data_set_.SetSectionPath("Driver:" + driver_name_);
    case Model:
      if (model_path_.IsEmpty()) {
        SelectSection(Driver);
        model_path_ = GetSectionName(kTableKeys[number]);
      }
      return data_set_.SetSectionPath(model_path_);
    case Manufacturer: SelectSection(Driver); break;
    case Encodings: SelectSection(Font); break;
    default: SelectSection(Model); break;
  }
  SelectTable(kTableKeys[number]);
}

void PrinterModelData::SelectSectionByName(const OString& name) {
  OpenFiles();
  if (name.Find(':') != kNotFound) return data_set_.SetSectionPath(name);
  if (const auto section = FindNamedValue(name, kSectionsNotNamedByTheModel)) {
    return SelectSection(*section);
  }
  SelectSection(ModelDatabaseSection::Model);
  SelectTable(name);
}

void PrinterModelData::SelectTable(const OString& key) {
  data_set_.SetSectionPath(GetSectionName(key));
}

OString PrinterModelData::GetSectionName(const OString& key) {
  const OString chosen = registry_.GetString("Settings:Table/" + key);
  return chosen.IsEmpty() ? GetString(key) : key + ':' + chosen;
}

OString PrinterModelData::ResolveKey(const OString& key) {
  const OString makers_key = key + key_suffix_;
  return data_set_.HasValue(makers_key) ? makers_key : key;
}

OString PrinterModelData::GetString(const OString& key, const OString& fallback) {
  return data_set_.GetValue(ResolveKey(key), fallback);
}

OStringArray PrinterModelData::GetList(const OString& key) {
  return data_set_.GetList(ResolveKey(key));
}

bool PrinterModelData::GetBool(const OString& key, bool fallback) {
  return data_set_.GetBool(ResolveKey(key), fallback);
}

int32_t PrinterModelData::GetInt(const OString& key, int32_t fallback) {
  return data_set_.GetInt(ResolveKey(key), fallback);
}

OMeasure PrinterModelData::GetLength(const OString& key, const OString& fallback) {
  return OMeasure::FromText(GetString(key, fallback));
}

bool PrinterModelData::ListContains(const OString& key, const OString& text) {
  return data_set_.ListContains(ResolveKey(key), text);
}

OStringArray PrinterModelData::GetRecord() { return data_set_.GetKeys(); }

FontEntry PrinterModelData::GetFontEntry(const OString& stem) {
  FontEntry font;
  const OString name = GetString(stem + ".Name");
  // The whole name is written in the code page of the name's entry, the prefix too.
  OString text(record_.font_prefix, record_.name_code_page);
  text += ' ';
  text += name;
  StoreFixedText(font.name, text.SetCodePage(name.GetCodePage()));
  font.size = static_cast<uint16_t>(GetInt(stem + ".Size"));
  font.weight = static_cast<uint16_t>(GetInt(stem + ".Weight", kNormalFontWeight));
  return font;
}

void PrinterModelData::AdjustSymbologyEntry(const PrinterModel& model, SymbologyEntry& entry,
                                            BarCodeSymbology symbology) {
  model.AdjustSymbologyCapabilities(entry, symbology);
  SelectSection(ModelDatabaseSection::BarCode);
}

OString PrinterModelData::GetEncodingValue(const OString& key) {
  if (const OString* known = encoding_values_.Find(key)) return *known;
  return encoding_values_.SetAt(key, ReadEncodingValue(key));
}

OString PrinterModelData::ReadEncodingValue(const OString& key) {
  const OString path = "MODEL:FontEncodings/" + key;
  if (registry_.QueryValueSize(path)) return registry_.GetString(path);

  SelectSection(ModelDatabaseSection::Encodings);
  OString value = GetString(key);
  registry_.SetString(path, value);
  return value;
}

}  // namespace kestrun
