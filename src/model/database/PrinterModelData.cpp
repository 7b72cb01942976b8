/*
 * Finds a printer's tables in the model archives and reads typed values from them. Selecting a
 * section walks down from the driver's section, through the model's where needed, since each
 * table's name is a value in the section above it; a setting of the queue can replace that name.
 * The getters then read from whichever section was selected last, so a selection must come before
 * the reads, and anything that selects another section in between changes what they see. Most
 * getters go through one rule that prefers a key marked with the maker's suffix.
 */
#include "model/database/PrinterModelData.h"

#include <algorithm>
#include <array>

#include "foundation/resources/OResourceCache.h"
#include "foundation/system/SystemInfo.h"
#include "model/PrinterModel.h"
#include "model/database/FixedText.h"
#include "model/database/JoinedKey.h"
#include "settings/printer/PrinterInfo.h"

namespace kestrun {
namespace {

constexpr int32_t kNormalFontWeight = 400;

// The keys that name the tables, in the order of ModelDatabaseSection.
constexpr const char* kTableKeys[] = {
    "Driver", "Manufacturer", "Model", "BarCode",   "Encodings",   "Drawing",    "Features",
    "Font",   "Method",       "RFID",  "MagStripe", "~CustomData", "Maintenance"};

// These are found without going through a table name in the model's section, so
// SelectSectionByName hands them to SelectSection. Any other name is looked up as a key of the
// model.
constexpr NamedValue<ModelDatabaseSection> kSectionsNotNamedByTheModel[] = {
    {"Driver", ModelDatabaseSection::Driver},
    {"Manufacturer", ModelDatabaseSection::Manufacturer},
    {"Model", ModelDatabaseSection::Model},
    {"Encodings", ModelDatabaseSection::Encodings},
};

constexpr std::string_view kTableSettingPrefix = "Settings:Table/";

// The queue's setting that chooses another table for a key. Those of the database's own keys are
// made once for the process, as every selection of a table reads one.
OString GetTableSettingPath(const DataText& key) {
  // A static local is initialized once even when several threads arrive together, and is only read
  // afterwards.
  static const auto kPaths = [] {
    std::array<OString, std::size(kTableKeys)> paths;
    for (size_t i = 0; i < paths.size(); ++i) {
      paths[i] = OString(kTableSettingPrefix) + kTableKeys[i];
    }
    return paths;
  }();
  // The comparison is exact. A key in other letter case, or one that is not in the table, gets its
  // path built afresh with its own spelling.
  if (key.IsNarrow()) {
    for (size_t i = 0; i < kPaths.size(); ++i) {
      if (key.Narrow() == kTableKeys[i]) return kPaths[i];
    }
  }
  return kTableSettingPrefix + key.ToString();
}

bool ContainsColon(const DataText& name) {
  return name.IsNarrow() ? name.Narrow().find(':') != std::string_view::npos
                         : name.ToString().Find(':') != kNotFound;
}

std::optional<ModelDatabaseSection> FindSectionNotNamedByTheModel(const DataText& name) {
  if (!name.IsNarrow()) return FindNamedValue(name.ToString(), kSectionsNotNamedByTheModel);
  for (const auto& row : kSectionsNotNamedByTheModel) {
    // Most names are those of other tables, which differ in length, or are spelt as here.
    const std::string_view text = name.Narrow();
    const std::string_view row_name = row.name;
    if (text.size() == row_name.size() &&
        (text == row_name || StringCompareNoCase(text, row_name) == 0)) {
      return row.value;
    }
  }
  return std::nullopt;
}

// Each character is narrowed by plain conversion, which is exact for ASCII alone; anything else
// gives nothing. An empty text gives an empty string, which still counts as present.
std::optional<std::string> GetAsciiText(const OString& text) {
  const WideView wide = text.Wide();
  if (!std::all_of(wide.begin(), wide.end(), [](WCHAR c) { return IsAscii(c); })) {
    return std::nullopt;
  }
  return std::string(wide.begin(), wide.end());
}

}  // namespace

// Must come before the first OpenFiles, which takes the maker and language codes into the archive
// names once and then keeps the files.
void PrinterModelData::SetPrinter(const PrinterInfo& printer) {
  printer_name_ = printer.GetPrinterName();
  ascii_printer_name_ = GetAsciiText(printer_name_);
  driver_name_ = printer.GetDriverName();
  driver_path_ = "Driver:" + driver_name_;
  language_code_ = printer.GetLanguageCode();
  maker_code_ = printer.GetMakerCode();
  key_suffix_ = ('(' + maker_code_ + ')').MakeUpper();
  narrow_key_suffix_ = GetAsciiText(key_suffix_);
  registry_.SetPrinter(printer_name_);
}

OResourceFile& PrinterModelData::OpenFiles() {
  if (!files_) {
    // Two archives are opened as one resource file: for maker "xy" and language "en" they are
    // xy#base.ddz and xy#en.ddz in the driver directory.
    const OString stem = GetDriverDirectory() + '\\' + maker_code_ + '#';
    files_ = &OResourceCache::Instance()->GetResourceFile(stem + "base.ddz;" + stem +
                                                          language_code_ + ".ddz");
    data_set_.SetResourceFile(files_);
  }
  return *files_;
}

// Recursion selects the parent section first, because SelectTable reads the table's name from the
// current section. On first use, Encodings goes through Font, Model and Driver before its own name
// can be read.
void PrinterModelData::SelectSection(ModelDatabaseSection section) {
  using enum ModelDatabaseSection;
  OpenFiles();
  const auto number = static_cast<size_t>(section);
  // A value outside the enumeration selects an empty path instead of indexing past the table of
  // keys.
  if (number >= std::size(kTableKeys)) return data_set_.SetSectionPath({});

  switch (section) {
    case Driver: return data_set_.SetSectionPath(driver_path_);
    case Model:
      // The model's path is kept because nearly every other table is reached through it. Finding
      // it needs the driver's section, which is selected here just for that read.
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

void PrinterModelData::SelectSectionByName(const DataText& name) {
  OpenFiles();
  if (ContainsColon(name)) return data_set_.SetSectionPath(name.ToString());
  if (const auto section = FindSectionNotNamedByTheModel(name)) return SelectSection(*section);
  SelectSection(ModelDatabaseSection::Model);
  SelectTable(name);
}

void PrinterModelData::SelectTable(const DataText& key) {
  data_set_.SetSectionPath(GetSectionName(key));
}

// A queue's choice is a bare name and gets the key put before it: "Abc" chosen for "Font" gives
// "Font:Abc". The database's own value is used as it stands, and comes from the section selected
// at the time.
OString PrinterModelData::GetSectionName(const DataText& key) {
  const OString chosen = registry_.GetString(GetTableSettingPath(key));
  return chosen.IsEmpty() ? GetString(key) : key.ToString() + ':' + chosen;
}

// The suffixed key is probed first, so a caller's fallback applies only when the key that was
// chosen has no usable value. The byte path spares a conversion to OString and needs both the key
// and the suffix in narrow form. The joined key dies on return, so `read` must not give back a
// view into it.
template <typename Read>
auto PrinterModelData::ReadByMakersRule(const DataText& key, Read read) {
  if (key.IsNarrow() && narrow_key_suffix_) {
    const JoinedKey makers_key{key.Narrow(), *narrow_key_suffix_};
    return data_set_.HasValue(makers_key.View()) ? read(makers_key.View()) : read(key);
  }
  const OString plain_key = key.ToString();
  const OString makers_key = plain_key + key_suffix_;
  return read(data_set_.HasValue(makers_key) ? makers_key : plain_key);
}

OString PrinterModelData::GetString(const DataText& key, const DataText& fallback) {
  return ReadByMakersRule(key,
                          [&](const DataText& read) { return data_set_.GetValue(read, fallback); });
}

OStringArray PrinterModelData::GetList(const DataText& key) {
  return ReadByMakersRule(key, [&](const DataText& read) { return data_set_.GetList(read); });
}

bool PrinterModelData::GetBool(const DataText& key, bool fallback) {
  return ReadByMakersRule(key,
                          [&](const DataText& read) { return data_set_.GetBool(read, fallback); });
}

int32_t PrinterModelData::GetInt(const DataText& key, int32_t fallback) {
  return ReadByMakersRule(key,
                          [&](const DataText& read) { return data_set_.GetInt(read, fallback); });
}

OMeasure PrinterModelData::GetLength(const DataText& key, const DataText& fallback) {
  // The fallback is text as well and is parsed in the same way as a stored value.
  return OMeasure::FromText(GetString(key, fallback));
}

bool PrinterModelData::ListContains(const DataText& key, const DataText& text) {
  return ReadByMakersRule(key,
                          [&](const DataText& read) { return data_set_.ListContains(read, text); });
}

OStringArray PrinterModelData::GetRecord() { return data_set_.GetKeys(); }

// Needs the font prefix and the code page in record_, so the main record must be there before
// fonts are read.
FontEntry PrinterModelData::GetFontEntry(std::string_view stem) {
  FontEntry font;
  const OString name = GetString(JoinedKey{stem, ".Name"}.View());
  // The name is written in the code page of all the model's names, which holds its characters.
  OString text(record_.font_prefix, record_.name_code_page);
  text += ' ';
  text += name;
  // The code page is set before the cut, because the limit is in bytes: the 32-byte field takes at
  // most 31 and a NUL, and a double-byte character that would straddle the end is dropped whole.
  StoreFixedText(font.name, text.SetCodePage(record_.name_code_page));
  font.size = static_cast<uint16_t>(GetInt(JoinedKey{stem, ".Size"}.View()));
  font.weight = static_cast<uint16_t>(GetInt(JoinedKey{stem, ".Weight"}.View(), kNormalFontWeight));
  return font;
}

void PrinterModelData::AdjustSymbologyEntry(const PrinterModel& model, SymbologyEntry& entry,
                                            BarCodeSymbology symbology) {
  model.AdjustSymbologyCapabilities(entry, symbology);
  SelectSection(ModelDatabaseSection::BarCode);
}

// Looks in this object first, then in the queue's registry, then in the table. An empty result is
// kept too, so a missing key is not searched for again.
OString PrinterModelData::GetEncodingValue(const OString& key) {
  if (const OString* known = encoding_values_.Find(key)) return *known;
  return encoding_values_.SetAt(key, ReadEncodingValue(key));
}

OString PrinterModelData::ReadEncodingValue(const OString& key) {
  const OString path = "MODEL:FontEncodings/" + key;
  if (registry_.QueryValueSize(path)) return registry_.GetString(path);

  // Reached when the registry has no value. This leaves the encodings table selected, so a caller
  // that was reading another section must select it again.
  SelectSection(ModelDatabaseSection::Encodings);
  OString value = GetString(key);
  registry_.SetString(path, value);
  return value;
}

}  // namespace kestrun
