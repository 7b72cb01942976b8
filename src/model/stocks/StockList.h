#pragma once

#include <memory>
#include <optional>

#include "foundation/containers/ONamedList.h"
#include "foundation/containers/OTypedArray.h"
#include "model/stocks/Stock.h"
#include "platform/Spooler.h"

namespace kestrun {

class PrinterModel;

// Whether a printer offers the stored stocks that all printers share, or its own.
enum class StockSource { Shared, Printer };

// The paper sizes of one printer: the user-defined size, the stocks stored in the registry and the
// model's card sizes. It owns them, and the searches load what they need. Everything but SetModel
// needs a model, which must outlive the list.
class StockList : public ONamedList_T<Stock> {
 public:
  StockList() = default;
  explicit StockList(const PrinterModel& model) { SetModel(model); }

  // Empties the list. Without a source, the queue's settings choose it.
  void SetModel(const PrinterModel& model, std::optional<StockSource> source = {});
  // Adds all stocks to those already there, and sorts the list.
  void Load(std::optional<StockSource> source = {});
  // Orders by name, drops duplicates and makes the paper codes distinct.
  void Sort();
  // Load ends with this. It notes the checksum of the list as it now stands.
  void ComputeChecksum() { checksum_ = GetChecksum(0); }
  uint32_t GetLoadedChecksum() const { return checksum_; }

  // Those of the loaded stocks that the model can print on.
  OTypedArray<Stock*> GetSupportedStocks();

  // Searches among the supported stocks; null when there is none.
  Stock* FindByName(const OString& name);
  Stock* FindByPaperCode(uint16_t code);
  Stock* FindNearest(int32_t width, int32_t height);
  Stock* FindStockForDevmode(const DEVMODEW& devmode);
  // The same, and the user-defined stock takes on the DEVMODE's size.
  Stock* GetStockForDevmode(const DEVMODEW& devmode);

  // The standard card of that name, in any case; null for other names.
  static std::unique_ptr<Stock> CreatePredefinedStock(const OString& name);

 private:
  struct Loaded {
    bool user_form = false;
    bool stored_stocks = false;
    bool predefined_stocks = false;
  };

  void LoadUserForm();
  void LoadStoredStocks();
  void LoadPredefinedStocks();
  void LoadNumberedForms(PrinterRegistry& registry, const OString& base_path);
  bool LoadStock(const PrinterRegistry& registry, const OString& prefix);
  std::unique_ptr<Stock> CreateDefaultUserStock() const;

  // Answers the stock to go on with.
  Stock* SortStep(Stock& current);
  void AssignPaperCodes();

  StockClass GetModelClass() const;
  bool IsSupported(const Stock& stock) const;
  OPoint GetPrinterDefaultSize() const;

  const PrinterModel* model_ = nullptr;
  StockSource source_ = StockSource::Shared;
  bool user_sizes_disabled_ = false;
  Loaded loaded_;
  uint32_t checksum_ = 0;
};

}  // namespace kestrun
