#include <algorithm>
#include <span>

#include "model/builders/RecordBuilders.h"
#include "model/builders/SymbologyCapabilities.h"
#include "model/database/FixedText.h"

namespace kestrun {
namespace {

constexpr int32_t kDefaultDelayedClosePeriod = 1000;

Anchor ParseAnchor(const OString& text) {
  using enum Anchor;
  return FindNamedValue<Anchor>(text, {{"Top/Left", TopLeft},
                                       {"Top/Right", TopRight},
                                       {"Bottom/Left", BottomLeft},
                                       {"Bottom/Right", BottomRight},
                                       {"Baseline/Left", BaselineLeft},
                                       {"Baseline/Right", BaselineRight}})
      .value_or(TopLeft);
}

ThicknessAnchor ParseThicknessAnchor(const OString& text) {
  using enum ThicknessAnchor;
  return FindNamedValue<ThicknessAnchor>(text, {{"Edge", Edge}, {"Outer", Outer}, {"Inner", Inner}})
      .value_or(Center);
}

StockTracking ParseStockTracking(const OString& text) {
  using enum StockTracking;
  return FindNamedValue<StockTracking>(text, {{"Center", Center}, {"Right", Right}}).value_or(Left);
}

TransformOrigin ParseTransformOrigin(const OString& text) {
  return text.EqualsNoCase("Adjustable") ? TransformOrigin::Adjustable : TransformOrigin::Fixed;
}

TransformSystem ParseTransformSystem(const OString& text) {
  using enum TransformSystem;
  return FindNamedValue<TransformSystem>(text, {{"SW", SW}, {"EN", EN}, {"WN", WN}, {"NE", NE}})
      .value_or(ES);
}

// From degrees to quarter turns.
uint8_t ParseOrientation(int32_t degrees) {
  return degrees == 90 || degrees == 180 || degrees == 270 ? static_cast<uint8_t>(degrees / 90) : 0;
}

PaperSource ParsePaperSource(const OString& name) {
  using enum PaperSource;
  static constexpr NamedValue<PaperSource> kSources[] = {
      {"Roll", Roll},         {"Tray", Upper},          {"Upper", Upper},   {"Lower", Lower},
      {"Middle", Middle},     {"Auto", Auto},           {"Manual", Manual}, {"Tractor", Tractor},
      {"Envelope", Envelope}, {"Cartridge", Cartridge}, {"Direct", Direct}};
  return FindNamedValue(name, kSources).value_or(None);
}

// "300" or "600x300".
ModelRecord::Resolution ParseResolution(const OString& text) {
  const int separator = text.Find('x');
  const OString y = separator == kNotFound ? text : text.Mid(separator + 1);
  return {static_cast<uint16_t>(text.ToInt()), static_cast<uint16_t>(y.ToInt())};
}

// Fills `target` from as many entries of the list as it has room for.
template <typename T, size_t N>
void ParseList(std::array<T, N>& target, const OStringArray& list, T (*parse)(const OString&)) {
  std::transform(list.begin(), list.begin() + std::min<int>(list.GetSize(), N), target.begin(),
                 parse);
}

uint16_t LimitCount(int32_t count) {
  return static_cast<uint16_t>(
      std::min<uint32_t>(static_cast<uint32_t>(count), ModelRecord::kNoLimit));
}

void ReadStock(PrinterModelData& data, ModelRecord& record) {
  record.minimum_stock_width = data.GetLength("Stock.Minimum.X");
  record.minimum_stock_length = data.GetLength("Stock.Minimum.Y");
  record.maximum_stock_width = data.GetLength("Stock.Maximum.X");
  record.maximum_stock_length = data.GetLength("Stock.Maximum.Y");
  record.printable_width = data.GetLength("Stock.Printable.X");
  record.printable_length = data.GetLength("Stock.Printable.Y");
  record.default_stock_width = data.GetLength("Stock.Default.X");
  record.default_stock_length = data.GetLength("Stock.Default.Y");
  record.default_liner_width = data.GetLength("Stock.Default.LinerWidth", "0.05 in");
  record.stock_tracking = ParseStockTracking(data.GetString("Stock.Tracking"));

  OStringArray sources = data.GetList("Stock.Source");
  if (sources.IsEmpty()) {
    const OString type = data.GetString("Stock.Type");
    sources.Add(type.EqualsNoCase("Card") || type.EqualsNoCase("CD") ? "Tray" : "Roll");
  }
  ParseList(record.paper_sources, sources, ParsePaperSource);
}

void ReadMargins(PrinterModelData& data, ModelRecord& record) {
  record.has_unprintable_margins = data.GetBool("Stock.UnprintableMargin");
  record.unprintable_width.model = data.GetLength("Stock.UnprintableWidth");
  record.unprintable_left.model = data.GetLength("Stock.UnprintableMargin.Left");
  record.unprintable_right.model = data.GetLength("Stock.UnprintableMargin.Right");
  record.unprintable_top.model = data.GetLength("Stock.UnprintableMargin.Top");
  record.unprintable_bottom.model = data.GetLength("Stock.UnprintableMargin.Bottom");
  record.horizontal_offset.model = data.GetLength("Stock.Offset.Horizontal");
  record.vertical_offset.model = data.GetLength("Stock.Offset.Vertical");
}

void ReadColor(PrinterModelData& data, ModelRecord& record) {
  using enum ColorMode;
  if (!data.GetBool("Color")) return;
  record.color_modes =
      data.GetListFlags<ColorMode>("Color.Spot", {{"2", Spot2}, {"3", Spot3}, {"4", Spot4}}) |
      data.GetListFlags<ColorMode>("Color.Process", {{"CMY", ProcessCMY}, {"CMYK", ProcessCMYK}}) |
      data.GetListFlags<ColorMode>("Color.Spectrum",
                                   {{"16", Spectrum16}, {"24", Spectrum24}, {"32", Spectrum32}});
  if (data.GetString("Color.DefaultState").EqualsNoCase("Color")) {
    record.default_color = DefaultColor::Color;
  }
}

void ReadDuplex(PrinterModelData& data, ModelRecord& record) {
  static constexpr NamedValue<DuplexMode> kModes[] = {{"duplexVertical", DuplexMode::Vertical},
                                                      {"duplexHorizontal", DuplexMode::Horizontal}};
  record.duplex = data.GetBool("Duplex");
  if (!record.duplex) return;
  record.default_duplex_mode =
      FindNamedValue(data.GetString("Duplex.DefaultMode"), kModes).value_or(DuplexMode::Simplex);
}

// Reads the keys `stem`.Default, `stem`.Maximum and `stem`.Minimum, each followed by `axis`.
ModelRecord::Range<uint32_t> ReadRange(PrinterModelData& data, const OString& stem,
                                       const char* axis, int32_t fallback) {
  const int32_t value = data.GetInt(stem + ".Default" + axis, fallback);
  const auto maximum = static_cast<uint32_t>(data.GetInt(stem + ".Maximum" + axis, value));
  const auto minimum = static_cast<uint32_t>(data.GetInt(stem + ".Minimum" + axis, value));
  return {static_cast<uint32_t>(value), std::max(maximum, minimum), minimum};
}

void ReadVariablePrinthead(PrinterModelData& data, ModelRecord& record) {
  record.variable_printhead = data.GetBool("VariablePrinthead");
  if (!record.variable_printhead) return;

  const auto read_width = [&data](const char* key, OMeasure when_zero) {
    const OMeasure width = data.GetLength(key);
    return width == OMeasure() ? when_zero : width;
  };
  const OMeasure width = read_width("VariablePrinthead.BaseWidth.Default", record.printable_width);
  const OMeasure maximum = read_width("VariablePrinthead.BaseWidth.Maximum", width);
  const OMeasure minimum = read_width("VariablePrinthead.BaseWidth.Minimum", width);
  record.printhead_base_width = {width, std::max(maximum, minimum), minimum};

  const ModelRecord::Resolution resolution = record.resolutions[0];
  record.printhead_quantity = ReadRange(data, "VariablePrinthead.Quantity", "", 1);
  record.printhead_resolution_x =
      ReadRange(data, "VariablePrinthead.Resolution", ".X", resolution.x);
  record.printhead_resolution_y =
      ReadRange(data, "VariablePrinthead.Resolution", ".Y", resolution.y);
}

void ReadModel(PrinterModelData& data, ModelRecord& record) {
  data.SelectSection(ModelDatabaseSection::Model);
  ReadStock(data, record);
  ReadMargins(data, record);
  ReadColor(data, record);
  ReadDuplex(data, record);
  ParseList(record.resolutions, data.GetList("Resolution"), ParseResolution);
  record.variable_x_resolution = data.GetBool("Resolution.Variable.X");
  record.bidirectional_ports = data.GetListFlags<PortFlag>(
      "Ports.Bidirectional", {{"Parallel", PortFlag::Parallel}, {"USB", PortFlag::USB}});
  ReadVariablePrinthead(data, record);
}

Flags<TextCapability> ReadTextCapabilities(PrinterModelData& data) {
  using enum TextCapability;
  Flags<TextCapability> text;
  text.Set(Rotation, !data.ListContains("Text.Rotation", "None"));
  text.Set(AnyRotation, data.ListContains("Text.Rotation", "Any"));
  text.Set(NoScaling, data.ListContains("Text.Scaling", "None"));
  text.Set(AnisotropicScaling,
           !text.Has(NoScaling) && data.ListContains("Text.Scaling", "Anisotropic"));
  text.Set(Vertical, data.GetBool("Text.Vertical"));
  return text;
}

void ReadDrawing(PrinterModelData& data, ModelRecord& record) {
  data.SelectSection(ModelDatabaseSection::Drawing);
  record.transform_origin = ParseTransformOrigin(data.GetString("Transform.Origin"));
  record.transform_system = ParseTransformSystem(data.GetString("Transform.System"));
  record.orientation = ParseOrientation(data.GetInt("Transform.Orientation"));
  // Unlike the key above, this one counts quarter turns.
  record.model_default_orientation =
      static_cast<uint8_t>(data.GetInt("Transform.Orientation.Default"));
  record.flip_180 = data.GetBool("Transform.Flip180");
  record.map_resolution = static_cast<uint16_t>(data.GetInt("Transform.MapResolution"));

  record.maximum_line_thickness = LimitCount(data.GetInt("Line.Thickness.Maximum"));
  record.line_thickness_anchor = ParseThicknessAnchor(data.GetString("Line.Thickness.Anchor"));
  record.line_anchor = ParseAnchor(data.GetString("Line.Anchor"));
  record.maximum_box_thickness = LimitCount(data.GetInt("Box.Thickness.Maximum"));
  record.box_thickness_anchor = ParseThicknessAnchor(data.GetString("Box.Thickness.Anchor"));
  record.box_anchor = ParseAnchor(data.GetString("Box.Anchor"));
  record.box_fill = data.GetBool("Box.Fill");
  record.bar_code_anchor = ParseAnchor(data.GetString("BarCode.Anchor"));
  record.bar_code_anchor_relative = data.GetBool("BarCode.Anchor.Relative");

  record.white_on_black_text_background = data.GetBool("Text.WhiteOnBlack.Background");
  record.text_anchor = ParseAnchor(data.GetString("Text.Anchor"));
  record.text_anchor_relative = data.GetBool("Text.Anchor.Relative");
  record.text_capabilities = ReadTextCapabilities(data);
}

void ReadStatusDefaults(PrinterModelData& data, ModelRecord& record) {
  static constexpr NamedValue<StatusMonitoring> kMonitoring[] = {
      {"During Print Jobs Only", StatusMonitoring::DuringPrintJobsOnly},
      {"On Demand", StatusMonitoring::OnDemand},
      {"Continuous", StatusMonitoring::Continuous},
  };
  record.default_status_monitoring =
      FindFirstListed(data.GetList("Status.Default.Monitoring"), kMonitoring)
          .value_or(StatusMonitoring::Off);

  using enum StatusDisplay;
  static constexpr NamedValue<StatusDisplay> kDisplay[] = {
      {"ShowWindow", ShowWindow}, {"ShowWindowOnError", ShowWindowOnError}, {"ShowIcon", ShowIcon}};
  const OStringArray display = data.GetList("Status.Default.DisplayOptions");
  record.default_status_display = display.IsEmpty()
                                      ? Flags<StatusDisplay>{ShowWindowOnError, ShowIcon}
                                      : FlagsOfList(display, kDisplay, LetterCase::Ignore);

  record.verify_complete = data.GetListFlags<VerifyComplete>(
      "Status.Default.VerifyComplete",
      {{"Page", VerifyComplete::Page}, {"Job", VerifyComplete::Job}});
}

// Port is PortFlag or NoVerifyPort.
template <typename Port>
Flags<Port> ReadPorts(PrinterModelData& data, const char* key) {
  return data.GetListFlags<Port>(key, {{"Serial", Port::Serial},
                                       {"Parallel", Port::Parallel},
                                       {"USB", Port::USB},
                                       {"TCP/IP", Port::TcpIp},
                                       {"Firewire", Port::Firewire}});
}

void ReadFeatures(PrinterModelData& data, ModelRecord& record) {
  data.SelectSection(ModelDatabaseSection::Features);
  ReadStatusDefaults(data, record);

  record.status_ports = ReadPorts<PortFlag>(data, "Status.Ports");
  record.status_ports.Set(PortFlag::CleaningSupportOnly,
                          data.GetBool("Status.CleaningSupportOnly"));
  if (record.status_ports.HasAny({PortFlag::Serial, PortFlag::Parallel}) &&
      !data.GetBool("Status.Ports.SuppressTCP/IP")) {
    record.status_ports.Set(PortFlag::TcpIp);
  }
  record.no_verify_ports = ReadPorts<NoVerifyPort>(data, "Status.Ports.NoVerifyComplete");
  record.delayed_close_period = static_cast<uint32_t>(
      data.GetInt("IO.TCP/IP.DelayedClosePeriod", kDefaultDelayedClosePeriod));

  record.continuous_variable_length = data.GetBool("Stock.Continuous.VariableLength");
  record.continuous_fixed_length = data.GetBool("Stock.Continuous.FixedLength", true);
}

void ReadMaintenance(PrinterModelData& data, ModelRecord& record) {
  data.SelectSection(ModelDatabaseSection::Maintenance);
  record.status_ports.Set(PortFlag::Cleaning, data.GetBool("Clean"));
}

void ReadMethod(PrinterModelData& data, ModelRecord& record) {
  data.SelectSection(ModelDatabaseSection::Method);
  const uint16_t limit = LimitCount(data.GetInt("Copies.Limit"));
  record.copies_limit = limit == 0 ? ModelRecord::kNoLimit : limit;
}

void ReadFont(PrinterModelData& data, ModelRecord& record) {
  using enum FontDownload;
  data.SelectSection(ModelDatabaseSection::Font);
  if (data.GetBool("Download.TrueType")) {
    record.font_downloads.Set(TrueType).Set(TrueTypeSymbolFont,
                                            data.GetBool("Download.TrueType.SymbolFont"));
  }
  if (data.GetBool("Download.Bitmap")) {
    record.font_downloads.Set(Bitmap) |= data.GetListFlags<FontDownload>(
        "Download.Bitmap.Orientation", {{"0", BitmapAt0Degrees}, {"90", BitmapAt90Degrees}});
  }
}

// Whether a name is written in UTF-8. An absent name is written in nothing.
bool IsUtf8(const OString& name) { return !name.IsEmpty() && name.GetCodePage() == kUtf8CodePage; }

// Applications are given all names of a model in one code page, so that they read the maker's
// names and the font names alike and are told of fonts by the names that the printer offers them:
// UTF-8 when any name is written in UTF-8, as ANSI may lack some of its characters, else ANSI.
uint32_t ChooseNameCodePage(PrinterModelData& data, std::span<const OString> maker_names) {
  if (std::any_of(maker_names.begin(), maker_names.end(), IsUtf8)) return kUtf8CodePage;
  data.SelectSection(ModelDatabaseSection::Font);
  OStringArray font_names = {data.GetString("DefaultFont.Text.Name"),
                             data.GetString("DefaultFont.BarCode.Name")};
  data.SelectSection(ModelDatabaseSection::BarCode);
  font_names.Append(SymbologyCapabilities::GetHumanReadableFontNames(data));
  return std::any_of(font_names.begin(), font_names.end(), IsUtf8) ? kUtf8CodePage : kAnsiCodePage;
}

void ReadManufacturer(PrinterModelData& data, ModelRecord& record) {
  data.SelectSection(ModelDatabaseSection::Manufacturer);
  OString names[] = {data.GetString("CompanyName"), data.GetString("ProductName"),
                     data.GetString("Fonts.Prefix")};
  record.name_code_page = ChooseNameCodePage(data, names);
  for (OString& name : names) name.SetCodePage(record.name_code_page);
  StoreFixedText(record.company_name, names[0]);
  StoreFixedText(record.product_name, names[1]);
  StoreFixedText(record.font_prefix, names[2]);
}

}  // namespace

ModelRecord BuildModelRecord(PrinterModelData& data, const PrinterRegistry* settings) {
  ModelRecord record;
  ReadModel(data, record);
  const OStringArray available_x = data.GetList("Resolution.Variable.X.Available");
  ReadDrawing(data, record);
  ReadFeatures(data, record);
  ReadMaintenance(data, record);
  ReadMethod(data, record);
  ReadFont(data, record);
  ApplyPrinterSettings(record, settings, available_x);
  ReadManufacturer(data, record);
  return record;
}

}  // namespace kestrun
