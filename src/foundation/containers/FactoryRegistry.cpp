#include "foundation/containers/FactoryRegistry.h"

#include "foundation/containers/OStringMap.h"

namespace kestrun {
namespace {

using FactoryMap = OStringMap<std::any>;

// Static initialisers and destructors of other files use the map, in any order. So the pointer has
// neither of its own, and the map lives from the first name to the last.
constinit FactoryMap* factories = nullptr;

}  // namespace

void FactoryRegistry::Store(std::string_view name, std::any factory) {
  if (!factories) factories = std::make_unique<FactoryMap>().release();
  factories->SetAt(name, std::move(factory));
}

void FactoryRegistry::Destroy(std::string_view name) {
  if (factories && factories->RemoveKey(name) == 0) delete std::exchange(factories, nullptr);
}

const std::any* FactoryRegistry::Find(std::string_view prefix, std::string_view class_name) {
  return factories ? factories->Find(OString(prefix).MakeUpper() + ':' + class_name) : nullptr;
}

}  // namespace kestrun
