#include "model/stocks/StockList.h"

#include <algorithm>
#include <map>

#include "foundation/diagnostics/DamagedData.h"
#include "foundation/system/OMutex.h"
#include "model/ModelBounds.h"
#include "model/PrinterModel.h"
#include "settings/printer/DriverSettings.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {
namespace {

struct CardSize {
  const char* name;
  uint32_t width;
  uint32_t height;
  uint16_t paper_code;
};

constexpr CardSize kCardSizes[] = {
    {"CR50", 44450, 88900, 31000},  {"CR60", 58725, 82550, 31001}, {"CR70", 53975, 73025, 31002},
    {"CR79", 52300, 84100, 31003},  {"CR80", 54000, 85600, 31004}, {"CR90", 60000, 92000, 31005},
    {"CR100", 67000, 98500, 31006}, {"ID-1", 53980, 85600, 31007}, {"ID-2", 74000, 105000, 31008},
    {"ID-3", 88000, 125000, 31009},
};

// By name, except that the user-defined stock comes before all with another name.
int CompareStocks(const Stock& left, const Stock& right) {
  const int order = StringCompare(left.GetName().Narrow(), right.GetName().Narrow());
  if (order == 0 || left.IsUserDefined() == right.IsUserDefined()) return order;
  return left.IsUserDefined() ? -1 : 1;
}

// As the DEVMODE holds it.
int32_t SignedPaperCode(const Stock& stock) { return static_cast<int16_t>(stock.GetPaperCode()); }

}  // namespace

void StockList::SetModel(const PrinterModel& model, std::optional<StockSource> source) {
  const DriverSettings settings(model.GetPrinterRegistry());
  if (!source) {
    source = settings.GetDisableSharedPaperSize() ? StockSource::Printer : StockSource::Shared;
  }
  user_sizes_disabled_ = settings.GetDisableUserDefinedPaperSize();
  source_ = *source;
  model_ = &model;
  loaded_ = {};
  DeleteAll();
}

void StockList::Load(std::optional<StockSource> source) {
  loaded_ = {};
  source_ = source.value_or(source_);
  LoadUserForm();
  LoadStoredStocks();
  LoadPredefinedStocks();
  Sort();
  ComputeChecksum();
}

void StockList::LoadUserForm() {
  if (loaded_.user_form || user_sizes_disabled_) return;
  PrinterRegistry registry = model_->GetPrinterRegistry();
  registry.SetBasePath("Settings:"_text);
  if (!LoadStock(registry, "User Form:: "_text)) AddTail(CreateDefaultUserStock());
  loaded_.user_form = true;
}

std::unique_ptr<Stock> StockList::CreateDefaultUserStock() const {
  auto stock = std::make_unique<Stock>();
  stock->SetWidth(static_cast<uint32_t>(model_->GetDefaultStockWidth().GetMicrometres()));
  stock->SetHeight(static_cast<uint32_t>(model_->GetDefaultStockHeight().GetMicrometres()));
  stock->SetYielding(false);
  stock->MakeUserStock();
  stock->SetStockClass(GetModelClass());
  if (model_->IsDirectStockSource()) {
    stock->SetType(LabelStockType::ContinuousFixedLength);
  } else if (!stock->IsCardStock()) {
    const int32_t liner = model_->GetDefaultLinerWidth().GetMicrometres();
    stock->SetLeftMargin(liner);
    stock->SetRightMargin(liner);
  }
  return stock;
}

void StockList::LoadStoredStocks() {
  if (loaded_.stored_stocks) return;
  PrinterRegistry registry = model_->GetPrinterRegistry();
  const OAutoLock lock(registry.GetMutex());
  // Whoever holds the mutex may be writing the stocks. The next search tries again.
  if (!lock.IsLocked()) return;
  LoadNumberedForms(registry, source_ == StockSource::Printer ? "PAPERSIZES:" : "Stock:");
  LoadNumberedForms(registry, "Stock:" + model_->GetMakerTag());
  loaded_.stored_stocks = true;
}

void StockList::LoadNumberedForms(PrinterRegistry& registry, const OString& base_path) {
  registry.SetBasePath(base_path);
  const uint32_t total = registry.GetDword("Total", 0);
  if (total > kMaxStoredStockForms) {
    ReportDamagedData("A store of paper sizes claims more than " +
                      OString::FromUnsigned(kMaxStoredStockForms) +
                      " of them; that store is left out.");
    return;
  }
  for (uint32_t index = 0; index < total; ++index) {
    LoadStock(registry, Stock::MakeFormPrefix(index + 1));
  }
}

bool StockList::LoadStock(const PrinterRegistry& registry, const OString& prefix) {
  auto stock = std::make_unique<Stock>();
  if (!stock->Load(registry, prefix)) return false;
  if (stock->IsUserDefined()) {
    stock->SetYielding(false);
    stock->MakeUserStock();
  }
  AddTail(std::move(stock));
  return true;
}

void StockList::LoadPredefinedStocks() {
  if (loaded_.predefined_stocks) return;
  for (const OString& name : model_->GetPredefinedStocks()) {
    if (std::unique_ptr<Stock> stock = CreatePredefinedStock(name)) AddTail(std::move(stock));
  }
  loaded_.predefined_stocks = true;
}

std::unique_ptr<Stock> StockList::CreatePredefinedStock(const OString& name) {
  for (const CardSize& card : kCardSizes) {
    if (!name.EqualsNoCase(card.name)) continue;
    auto stock = std::make_unique<Stock>();
    stock->SetName(name);
    stock->SetData({.width = card.width,
                    .height = card.height,
                    .attributes = StockAttribute::Card,
                    .paper_code = card.paper_code});
    return stock;
  }
  return nullptr;
}

// This is no true sort: a stock that meets its namesake is not compared any further. The order
// decides which stocks get new paper codes, and stored DEVMODEs hold those codes.
void StockList::Sort() {
  for (Stock* current = GetHead(); current;) current = SortStep(*current);
  AssignPaperCodes();
}

Stock* StockList::SortStep(Stock& current) {
  Stock* later = GetNext(&current);
  while (later && CompareStocks(current, *later) < 0) later = GetNext(later);
  if (!later) return GetNext(&current);
  if (CompareStocks(current, *later) > 0) return InsertBefore(Remove(later), &current);

  if (current.GetStockClass() == later->GetStockClass()) {
    if (current.IsYielding() || later->IsUserDefined()) {
      Remove(&current);
      return GetHead();
    }
    Remove(later);
  }
  return GetNext(&current);
}

void StockList::AssignPaperCodes() {
  int32_t highest = Stock::kUserPaperCode;
  std::map<uint16_t, int> holders;  // How many stocks hold each code as the walk goes.
  for (const Stock& stock : *this) {
    highest = std::max(highest, SignedPaperCode(stock));
    ++holders[stock.GetPaperCode()];
  }
  const auto give_code = [&holders](Stock& stock, uint16_t code) {
    --holders[stock.GetPaperCode()];
    ++holders[code];
    stock.SetPaperCode(code);
  };

  for (Stock& stock : *this) {
    if (stock.IsUserDefined()) {
      give_code(stock, Stock::kUserPaperCode);
    } else if (SignedPaperCode(stock) <= Stock::kUserPaperCode ||
               holders[stock.GetPaperCode()] > 1) {
      give_code(stock, static_cast<uint16_t>(++highest));
    }
  }
}

StockClass StockList::GetModelClass() const {
  return model_->GetStockFlags().Has(StockFlag::SheetSource) ? StockClass::Card : StockClass::Label;
}

}  // namespace kestrun
