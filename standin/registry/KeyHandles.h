// The handles of open registry keys. A closed handle's slot serves the next key that is opened,
// under a value that no handle has had before, so that a handle that was closed stays invalid.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Registry.h"

namespace standin {

struct Key;

class KeyHandles {
 public:
  struct OpenKey {
    std::shared_ptr<Key> key;
    REGSAM access = 0;
  };

  // Null when as many keys are open as there are slots.
  HKEY Open(std::shared_ptr<Key> key, REGSAM access);
  // Null when `handle` is not open.
  const OpenKey* Find(HKEY handle) const;
  // False when `handle` is not open.
  bool Close(HKEY handle);

 private:
  struct Slot {
    OpenKey open;
    uint64_t generation = 0;  // how often the slot has been closed
  };

  // A handle's value holds its slot and the slot's generation, above two bits that are always
  // clear, as in Windows' handles. Both bounds are far beyond any use: a slot whose generations
  // are spent is retired, so that no value comes twice, and the values stay below those of the
  // predefined keys.
  static constexpr int kSlotBits = 24;
  static constexpr uint64_t kGenerations = uint64_t{1} << 36;
  static constexpr uint64_t kSlotMask = (uint64_t{1} << kSlotBits) - 1;

  std::optional<uint32_t> SlotOf(HKEY handle) const;

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_slots_;
};

}  // namespace standin
