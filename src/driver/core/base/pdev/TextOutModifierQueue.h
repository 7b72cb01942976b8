#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

namespace kestrun {

// What an application says about a text that it is about to draw.
struct UTTextOutModifier {
  uint16_t size;
  uint16_t variable;
  uint16_t serialized;
  uint16_t reserved;
  int32_t increment;
};
static_assert(sizeof(UTTextOutModifier) == 12 && offsetof(UTTextOutModifier, increment) == 8);

// The modifiers that wait for their texts, oldest first.
class TextOutModifierQueue {
 public:
  void Add(const UTTextOutModifier& modifier) { modifiers_.push_back(modifier); }
  void Clear() { modifiers_.clear(); }

  std::optional<UTTextOutModifier> Take() {
    if (modifiers_.empty()) return std::nullopt;
    const UTTextOutModifier oldest = modifiers_.front();
    modifiers_.pop_front();
    return oldest;
  }

 private:
  std::deque<UTTextOutModifier> modifiers_;
};

}  // namespace kestrun
