// The keys that recent opens reached, by the key they started from and the path as it was spelt.
// A job opens a few paths again and again, and a walk visits every key on the way down and up
// again for the rights. An answer holds for as long as no key is made or deleted and no rights
// change, which Key::Layout() tells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "standin/registry/Key.h"

namespace standin {

class RecentPaths {
 public:
  struct Reached {
    Key* key = nullptr;  // null when the path leads nowhere
    Rights rights = Rights::None;
  };

  // What Descend(path, /*create=*/false) from `start` answers, and that key's rights.
  Reached Descend(Key& start, std::u16string_view path);

 private:
  // Paths that a job opens at once; a path that meets another's slot only walks again.
  static constexpr size_t kSlots = 64;

  struct Slot {
    uint64_t layout = 0;
    const Key* start = nullptr;  // null while the slot holds nothing
    size_t hash = 0;
    std::u16string path;
    Reached reached;
  };

  std::array<Slot, kSlots> slots_;
};

}  // namespace standin
