/*
 * Remembers where a path led from a given key, and walks again only when the slot's answer no
 * longer fits.
 */
#include "standin/registry/RecentPaths.h"

#include <functional>

namespace standin {

RecentPaths::Reached RecentPaths::Descend(Key& start, std::u16string_view path) {
  const size_t hash = std::hash<std::u16string_view>()(path);
  Slot& slot = slots_[hash % kSlots];
  // `reached.key` does not keep its key alive, so the layout must match before it is handed out.
  if (slot.start == &start && slot.layout == Key::Layout() && slot.hash == hash &&
      SameUnits(slot.path, path)) {
    return slot.reached;
  }
  Key* const key = start.Descend(path, /*create=*/false);
  slot.layout = Key::Layout();
  slot.start = &start;
  slot.hash = hash;
  slot.path.assign(path);  // into the room of the path before, mostly
  slot.reached = {key, key ? key->GetRights() : Rights::None};
  return slot.reached;
}

}  // namespace standin
