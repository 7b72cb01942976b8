/*
 * Builds small records, mostly by selecting a section of the model database and matching its keys
 * and lists against tables of named values. The manufacturer's record draws on data loaded earlier
 * instead, and the clock's comes from the model object. The template record is the only one here
 * of variable length: a header, then an optional pattern with a closing zero, so its size and
 * offset have to agree with the bytes stored.
 */
#include "model/PrinterModel.h"
#include "model/builders/RecordBuilders.h"
#include "model/database/FixedText.h"

namespace kestrun {
namespace {

// Picks one source and then adds the stock type. The assignments below replace the initial flag,
// so "Roll" wins over "Direct" if the text holds both, and text with neither means sheets.
Flags<StockFlag> ReadStockFlags(PrinterModelData& data) {
  using enum StockFlag;
  Flags<StockFlag> flags = SheetSource;
  // A search that respects case, although the main record reads this key as a list that does not.
  const OString source = data.GetString("Stock.Source", "Roll");
  if (source.Find("Roll") != kNotFound) {
    flags = RollSource;
  } else if (source.Find("Direct") != kNotFound) {
    flags = DirectSource;
  }

  const auto type =
      FindNamedValue<StockFlag>(data.GetString("Stock.Type"), {{"Card", Card}, {"CD", CD}});
  // Cards and discs add the sheet source to the one found above: type "Card" with no source key
  // yields RollSource, Card and SheetSource together.
  if (type) flags.Set({*type, SheetSource});
  return flags;
}

// Returns string literals, so the pointer stays valid for good and must not be freed. Any code but
// the three listed gets the last text.
const char* GetManufacturerText(const OString& maker_code) {
  if (maker_code == "in") return "Honeywell International, Inc.";
  if (maker_code == "tt") return "Toshiba TEC Corporation";
  if (maker_code == "dt") return "Datamax Corporation";
  return "Kestrun";
}

// Fills the flags, values and encodings, and leaves the size and the pattern's offset to the
// caller.
void ReadTemplateExport(PrinterModelData& data, TemplateCapabilities::Header& header) {
  static constexpr NamedValue<TemplateExportFlag> kFlags[] = {
      {"TemplateExport", TemplateExportFlag::Supported},
      {"TemplateExport.Prompt", TemplateExportFlag::Prompt},
      {"TemplateExport.Prompt.Substring", TemplateExportFlag::PromptSubstring},
      {"TemplateExport.Prompt.Copies", TemplateExportFlag::PromptCopies},
      {"TemplateExport.Prompt.SerializedCount", TemplateExportFlag::PromptSerializedCount},
      {"TemplateExport.SupportsOffsets", TemplateExportFlag::Offsets},
      {"TemplateExport.SupportsRange", TemplateExportFlag::Range},
      {"TemplateExport.SupportsFieldTags", TemplateExportFlag::FieldTags},
      {"TemplateExport.SupportsTextTransforms", TemplateExportFlag::TextTransforms},
      {"TemplateExport.SupportsVirtualFields", TemplateExportFlag::VirtualFields},
  };
  static constexpr NamedValue<TemplateExportValue> kValues[] = {
      {"TemplateExport.Copies", TemplateExportValue::Copies},
      {"TemplateExport.FormatName", TemplateExportValue::FormatName},
      {"TemplateExport.SerializedCount", TemplateExportValue::SerializedCount},
      {"TemplateExport.BatchCount", TemplateExportValue::BatchCount},
  };
  // Unlike the two tables above, whose names are keys of their own, these are items looked up in
  // the lists of two keys, one for static and one for variable data.
  static constexpr NamedValue<TemplateExportEncoding> kEncodings[] = {
      {"Binary8", TemplateExportEncoding::Binary8},
      {"Binary7", TemplateExportEncoding::Binary7},
      {"Text8", TemplateExportEncoding::Text8},
      {"Text7", TemplateExportEncoding::Text7},
  };
  header.flags = data.GetKeyFlags(kFlags);
  // Kept out of the table because it is on when its key is absent.
  header.flags.Set(TemplateExportFlag::VariableWidthSerializedFields,
                   data.GetBool("TemplateExport.SupportsVariableWidthSerializedFields", true));
  header.exported_values = data.GetKeyFlags(kValues);
  header.static_encodings = data.GetListFlags("TemplateExport.Encoding.Static", kEncodings);
  header.variable_encodings = data.GetListFlags("TemplateExport.Encoding.Variable", kEncodings);
}

}  // namespace

DriverInfo BuildDriverInfo(PrinterModelData& data) {
  static constexpr NamedValue<PrintTechnology> kTechnologies[] = {
      {"Laser", PrintTechnology::Laser},
      {"InkJet", PrintTechnology::InkJet},
      {"Impact", PrintTechnology::Impact},
      {"DyeSublimation", PrintTechnology::DyeSublimation},
  };
  data.SelectSection(ModelDatabaseSection::Model);
  DriverInfo info;
  StringCopyPadded(info.language_code, data.GetLanguageCode().Narrow());
  // Has to come before the features, since a direct source counts as an applicator even when
  // Stock.Applicator is not set.
  info.stock_flags = ReadStockFlags(data);
  // A model that lists none of these technologies gets None.
  info.technology =
      FindFirstListed(data.GetList("Technology"), kTechnologies).value_or(PrintTechnology::None);
  info.features.Set(DriverFeature::Applicator, data.GetBool("Stock.Applicator") ||
                                                   info.stock_flags.Has(StockFlag::DirectSource));
  info.features.Set(DriverFeature::SimultaneousTemplates,
                    data.GetBool("Stock.SimultaneousTemplates"));
  return info;
}

// Selects no section, which is why `data` can be const; the model record and maker code must be
// there already.
ManufacturerInfo BuildManufacturerInfo(const PrinterModelData& data) {
  ManufacturerInfo info;
  StringCopyPadded(info.company_name, TextOf(data.GetModelRecord().company_name));
  StringCopyPadded(info.manufacturer, GetManufacturerText(data.GetMakerCode()));
  StoreFixedText(info.maker_code, data.GetMakerCode());
  StringCopyPadded(info.font_prefix, TextOf(data.GetModelRecord().font_prefix));
  return info;
}

ClockCapabilities BuildClockCapabilities(const PrinterModel& model) {
  ClockCapabilities clock;
  model.GetClockCapabilities(clock);
  return clock;
}

TemplateCapabilities BuildTemplateCapabilities(PrinterModelData& data) {
  TemplateCapabilities::Header header;
  // Leaves room for the header and the closing zero within a 16-bit size. Were the header 32
  // bytes, the limit would be 65502, and the longest pattern would bring the total to exactly
  // 65535.
  constexpr size_t kLongestPattern = UINT16_MAX - sizeof header - 1;

  data.SelectSection(ModelDatabaseSection::Method);
  const OString pattern =
      CutToBytes(data.GetString("TemplateExport.FormatName.Pattern"), kLongestPattern);
  // The size counts the pattern even when there is no export, and its bytes stay zero.
  if (!pattern.IsEmpty()) {
    // The extra 1 is for the closing zero. Without a pattern, total_size keeps its initial value.
    header.total_size = static_cast<uint16_t>(sizeof header + pattern.Narrow().size() + 1);
  }

  // The buffer gets its final size here, so the steps below may change other header fields but not
  // total_size.
  TemplateCapabilities record = {Bytes(header.total_size)};
  if (data.GetBool("TemplateExport")) {
    ReadTemplateExport(data, header);
    if (!pattern.IsEmpty()) header.pattern_offset = sizeof header;
    // The pattern goes straight after the header, and the last byte is left at zero to end the
    // text.
    StoreBytes(record.bytes, sizeof header, AsBytes(pattern.Narrow()));
  }
  // The header is stored last, because the export branch may still have changed it. Without an
  // export it is stored too, with its size and otherwise initial fields.
  StoreBytes(record.bytes, 0, BytesOf(header));
  return record;
}

MagStripeCapabilities BuildMagStripeCapabilities(PrinterModelData& data) {
  data.SelectSection(ModelDatabaseSection::MagStripe);
  MagStripeCapabilities record;
  // The two keys are independent, so a model can have both standards, one or neither.
  record.standards = data.GetKeyFlags<MagStripeStandard>(
      {{"ISO7811", MagStripeStandard::ISO7811}, {"JIS-II", MagStripeStandard::JIS2}});
  return record;
}

}  // namespace kestrun
