// Which of a printer's stocks it can print on, and which of those a job means.
#include <algorithm>
#include <cmath>

#include "foundation/math/Micrometres.h"
#include "model/PrinterModel.h"
#include "model/stocks/StockList.h"
#include "settings/printer/PrinterInfo.h"

namespace kestrun {
namespace {

constexpr double kFarthestMatch = 100'000'000.0;

bool IsWithin(int32_t micrometres, OMeasure minimum, OMeasure maximum) {
  return micrometres >= minimum.GetMicrometres() && micrometres <= maximum.GetMicrometres();
}

// What is left for the label of a DEVMODE's paper size, which includes the margins.
uint32_t FitCustomSize(int32_t tenth_millimetres, OMeasure minimum, OMeasure maximum,
                       int64_t margins) {
  const OMeasure wanted = OMeasure::FromMicrometres(tenth_millimetres * kMicrometresPerTenthMm);
  const OMeasure outer = std::min(std::max(wanted, minimum), maximum);
  return static_cast<uint32_t>(std::max<int64_t>(outer.GetMicrometres() - margins, 1));
}

}  // namespace

bool StockList::IsSupported(const Stock& stock) const {
  if (stock.IsUserDefined()) return true;
  const OPoint size = stock.GetOuterSize();
  const bool has_liner = stock.GetLeftMargin() != 0 || stock.GetRightMargin() != 0;
  return IsWithin(size.x, model_->GetMinimumStockWidth(), model_->GetMaximumStockWidth()) &&
         IsWithin(size.y, model_->GetMinimumStockHeight(), model_->GetMaximumStockHeight()) &&
         stock.GetStockClass() == GetModelClass() &&
         (!stock.IsContinuousVariableLength() || model_->SupportsContinuousVariableLength()) &&
         (!stock.IsContinuousFixedLength() || model_->SupportsContinuousFixedLength()) &&
         !(has_liner && model_->IsDirectStockSource());
}

OTypedArray<Stock*> StockList::GetSupportedStocks() {
  OTypedArray<Stock*> supported;
  for (Stock& stock : *this) {
    if (IsSupported(stock)) supported.Add(&stock);
  }
  return supported;
}

Stock* StockList::FindByName(const OString& name) {
  LoadStoredStocks();
  LoadPredefinedStocks();
  for (Stock* stock : GetSupportedStocks()) {
    if (stock->GetName().Narrow() == name.Narrow()) return stock;
  }
  return nullptr;
}

Stock* StockList::FindByPaperCode(uint16_t code) {
  if (code == Stock::kUserPaperCode) {
    LoadUserForm();
  } else {
    LoadStoredStocks();
    LoadPredefinedStocks();
  }
  for (Stock* stock : GetSupportedStocks()) {
    if (stock->GetPaperCode() == code) return stock;
  }
  return nullptr;
}

Stock* StockList::FindNearest(int32_t width, int32_t height) {
  LoadStoredStocks();
  LoadPredefinedStocks();
  const OTypedArray<Stock*> supported = GetSupportedStocks();
  if (supported.size() == 1) return supported[0];

  Stock* nearest = nullptr;
  double shortest = kFarthestMatch;
  for (Stock* stock : supported) {
    const double across = static_cast<double>(stock->GetWidth()) - width;
    const double along = static_cast<double>(stock->GetHeight()) - height;
    const double distance = std::sqrt(across * across + along * along);
    if (distance < shortest) {
      nearest = stock;
      shortest = distance;
    }
  }
  return nearest;
}

OPoint StockList::GetPrinterDefaultSize() const {
  const PrinterInfo printer(model_->GetPrinterName());
  if (const DEVMODEW* devmode = printer.GetDevmode()) {
    return {devmode->dmPaperWidth * kMicrometresPerTenthMm,
            devmode->dmPaperLength * kMicrometresPerTenthMm};
  }
  return {model_->GetDefaultMediaWidth().GetMicrometres(),
          model_->GetDefaultMediaHeight().GetMicrometres()};
}

Stock* StockList::FindStockForDevmode(const DEVMODEW& devmode) {
  uint16_t code = Stock::kUserPaperCode;
  if (devmode.dmFields & DM_PAPERSIZE) {
    // Windows' own paper sizes, such as A4, all mean the user-defined stock.
    if (devmode.dmPaperSize > code) code = static_cast<uint16_t>(devmode.dmPaperSize);
  } else if (devmode.dmFields & DM_FORMNAME) {
    if (Stock* stock = FindByName(devmode.dmFormName)) return stock;
  }
  if (Stock* stock = FindByPaperCode(code)) return stock;

  if (!user_sizes_disabled_) return FindByPaperCode(Stock::kUserPaperCode);
  const OPoint size = GetPrinterDefaultSize();
  return FindNearest(size.x, size.y);
}

Stock* StockList::GetStockForDevmode(const DEVMODEW& devmode) {
  Stock* stock = FindStockForDevmode(devmode);
  if (!stock || stock->GetPaperCode() != Stock::kUserPaperCode) return stock;

  // The two sizes count even without their bits in dmFields.
  const bool card = stock->IsCardStock();
  if (devmode.dmPaperWidth > 0) {
    const int64_t margins = card ? 0 : int64_t{stock->GetLeftMargin()} + stock->GetRightMargin();
    stock->SetWidth(FitCustomSize(devmode.dmPaperWidth, model_->GetMinimumStockWidth(),
                                  model_->GetMaximumStockWidth(), margins));
  }
  if (devmode.dmPaperLength > 0) {
    const int64_t margins = card ? 0 : int64_t{stock->GetTopMargin()} + stock->GetBottomMargin();
    stock->SetHeight(FitCustomSize(devmode.dmPaperLength, model_->GetMinimumStockHeight(),
                                   model_->GetMaximumStockHeight(), margins));
  }
  return stock;
}

}  // namespace kestrun
