#include "standin/registry/Hives.h"

namespace standin {

Key* Hives::Root(HKEY handle) const {
  const ULONG_PTR index =
      reinterpret_cast<ULONG_PTR>(handle) - reinterpret_cast<ULONG_PTR>(HKEY_CLASSES_ROOT);
  return index < roots.size() ? roots[index].get() : nullptr;
}

}  // namespace standin
