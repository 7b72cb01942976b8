#include "driver/core/dpl/model/ModelFactory.h"

#include "driver/core/dpl/model/extmodel.h"
#include "foundation/containers/FactoryRegistry.h"

namespace kestrun {
namespace {

constexpr std::string_view kFactoryName = "DPL:PrinterModel";

std::unique_ptr<PrinterModel> CreateExtModel() { return std::make_unique<extmodel>(); }

}  // namespace

void RegisterDplModel() { FactoryRegistry::Register<PrinterModel>(kFactoryName, CreateExtModel); }
void UnregisterDplModel() { FactoryRegistry::Destroy(kFactoryName); }

}  // namespace kestrun
