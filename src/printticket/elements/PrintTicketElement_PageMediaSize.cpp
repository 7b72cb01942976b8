#include "printticket/elements/PrintTicketElement_PageMediaSize.h"

#include "foundation/math/Micrometres.h"
#include "model/PrinterModel.h"
#include "model/stocks/StockList.h"
#include "settings/job/devmode/DevmodeHolder.h"

namespace kestrun {

using namespace PrintTicket;

namespace {

constexpr const char* kMediaSizeFeature = "PageMediaSize";
constexpr const char* kMediaSizeWidth = "MediaSizeWidth";
constexpr const char* kMediaSizeHeight = "MediaSizeHeight";

XmlString GetStockName(const Stock& stock) { return XmlString(stock.GetName().Wide()); }

XmlString GetDefaultStockName(const PrinterModel& model) {
  return XmlString(model.GetDefaultPredefinedStock().Wide());
}

XmlString MakeStockOptionName(XmlString name) {
  name.RemoveSpaces();
  return "Stock" + name;
}

XmlString MakeMediaSizeDisplayName(const XmlString& name, uint32_t width, uint32_t height) {
  const auto inches = [](uint32_t micrometres) {
    XmlString text;
    text.SetDouble(static_cast<double>(micrometres) / kMicrometresPerInch, 2);
    return text;
  };
  return name + " (" + inches(width) + " in x " + inches(height) + " in)";
}

// Always of the stocks that all printers share, whatever the queue's settings say.
std::vector<Stock> LoadSupportedStocks(const PrinterModel& model) {
  StockList list;
  list.SetModel(model, StockSource::Shared);
  list.Load();
  std::vector<Stock> stocks;
  for (const Stock* stock : list.GetSupportedStocks()) stocks.push_back(*stock);
  return stocks;
}

std::optional<uint16_t> FindStockPaperCode(const XmlString& option, const PrinterModel& model) {
  for (const Stock& stock : LoadSupportedStocks(model)) {
    const XmlString name = GetStockName(stock);
    if (option == name || option == MakeStockOptionName(name)) return stock.GetPaperCode();
  }
  return std::nullopt;
}

Stock GetStockByPaperCode(std::optional<uint16_t> paper_code, const PrinterModel& model) {
  for (const Stock& stock : LoadSupportedStocks(model)) {
    if (stock.GetPaperCode() == paper_code) return stock;
  }
  return {};
}

void BeginPageMediaSizeFeature(SchemaBuilder& out, bool with_display) {
  out.AddFeature(kMediaSizeFeature);
  if (!with_display) return;
  out.AddSelectionTypeProperty();
  out.AddDisplayNameProperty("Paper Size");
}

void EndPageMediaSizeFeature(SchemaBuilder& out) { out.EndFeature(kMediaSizeFeature); }

void WriteMediaSizeOption(SchemaBuilder& out, const Stock& stock, bool with_display) {
  const XmlString name = GetStockName(stock);
  out.AddOption(MakeStockOptionName(name));
  out.SetNameAttributePrefix(out.GetPrivatePrefix());
  out.AddIntegerScoredProperty(kMediaSizeWidth, static_cast<int32_t>(stock.GetWidth()));
  out.AddIntegerScoredProperty(kMediaSizeHeight, static_cast<int32_t>(stock.GetHeight()));
  if (with_display) {
    out.AddDisplayNameProperty(MakeMediaSizeDisplayName(name, stock.GetWidth(), stock.GetHeight()));
  }
  out.EndOption();
}

void WriteMediaSizeChoice(SchemaBuilder out, const Stock& stock) {
  BeginPageMediaSizeFeature(out, /*with_display=*/false);
  WriteMediaSizeOption(out, stock, /*with_display=*/false);
  EndPageMediaSizeFeature(out);
}

}  // namespace

void PrintTicketElement_PageMediaSize::WriteCapabilities() {
  if (!GetModel()) return;
  SchemaBuilder out = Output();
  BeginPageMediaSizeFeature(out, /*with_display=*/true);
  for (const Stock& stock : LoadSupportedStocks(*GetModel())) {
    WriteMediaSizeOption(out, stock, /*with_display=*/true);
  }
  EndPageMediaSizeFeature(out);
}

void PrintTicketElement_PageMediaSize::ValidateTicket() {
  if (!GetModel()) return;
  const PrinterModel& model = *GetModel();
  std::optional<uint16_t> code = FindStockPaperCode(GetSelectedOption(), model);
  if (!code) {
    const XmlString name = GetDefaultStockName(model);
    code = name.IsEmpty() ? Stock::kUserPaperCode : FindStockPaperCode(name, model);
    SetState(State::Corrected);
  }
  WriteMediaSizeChoice(Output(), GetStockByPaperCode(code, model));
}

void PrintTicketElement_PageMediaSize::WriteTicket() {
  if (!GetModel() || !GetDevmode()) return;
  WriteMediaSizeChoice(Output(), GetStockByPaperCode(GetDevmode()->GetPaperSize(), *GetModel()));
}

void PrintTicketElement_PageMediaSize::ApplyTicket() {
  if (!GetModel() || !GetDevmode()) return;
  XmlReader option = ReadFeature();
  option.FindElement(PrintSchemaElementKind::Option);
  const auto tenths_of_mm = [&](const char* property) {
    return option.GetScoredPropertyValue(property).ToInt() / kMicrometresPerTenthMm;
  };
  GetDevmode()->SetPaperSize(
      FindStockPaperCode(GetSelectedOption(), *GetModel()).value_or(Stock::kUserPaperCode));
  GetDevmode()->SetPaperWidth(tenths_of_mm(kMediaSizeWidth));
  GetDevmode()->SetPaperLength(tenths_of_mm(kMediaSizeHeight));
}

Stock GetTicketStock(const XmlDocument* ticket, const PrinterModel& model) {
  std::optional<uint16_t> code;
  if (ticket) {
    const XmlString option = GetTicketOption(*ticket, kMediaSizeFeature);
    code = FindStockPaperCode(option.IsEmpty() ? GetDefaultStockName(model) : option, model);
  }
  return GetStockByPaperCode(code.value_or(Stock::kUserPaperCode), model);
}

}  // namespace kestrun
