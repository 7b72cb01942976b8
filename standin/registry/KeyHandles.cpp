/*
 * Turns open registry keys into handle values and back. A value is computed from a slot's index
 * and generation, so a look-up undoes that arithmetic and then checks the slot, with no search.
 */
#include "standin/registry/KeyHandles.h"

#include "standin/registry/Key.h"

namespace standin {
namespace {

constexpr ULONG_PTR kFirstHandle = 0x104;
constexpr int kClearBits = 2;

}  // namespace

HKEY KeyHandles::Open(std::shared_ptr<Key> key, REGSAM access) {
  uint32_t index = 0;
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else if (slots_.size() <= kSlotMask) {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    return nullptr;
  }
  Slot& slot = slots_[index];
  slot.open = {std::move(key), access};
  // Slot 0 gives 0x104 at first and, once closed and reopened, 0x4000104; slot 1 starts at 0x108.
  const uint64_t number = slot.generation << kSlotBits | index;
  return reinterpret_cast<HKEY>(kFirstHandle + (number << kClearBits));
}

std::optional<uint32_t> KeyHandles::SlotOf(HKEY handle) const {
  const auto value = reinterpret_cast<ULONG_PTR>(handle);
  // Testing the lower bound first keeps the subtraction from wrapping around, and turns null away.
  if (value < kFirstHandle || (value - kFirstHandle) % (1 << kClearBits) != 0) return std::nullopt;
  const uint64_t number = (value - kFirstHandle) >> kClearBits;
  const uint64_t index = number & kSlotMask;
  if (index >= slots_.size()) return std::nullopt;
  const Slot& slot = slots_[index];
  if (!slot.open.key || slot.generation != number >> kSlotBits) return std::nullopt;
  return static_cast<uint32_t>(index);
}

// The pointer is good only until the next Open or Close, which may move or clear the slot.
const KeyHandles::OpenKey* KeyHandles::Find(HKEY handle) const {
  const std::optional<uint32_t> index = SlotOf(handle);
  return index ? &slots_[*index].open : nullptr;
}

bool KeyHandles::Close(HKEY handle) {
  const std::optional<uint32_t> index = SlotOf(handle);
  if (!index) return false;
  Slot& slot = slots_[*index];
  slot.open = {};
  if (++slot.generation < kGenerations) free_slots_.push_back(*index);
  return true;
}

}  // namespace standin
