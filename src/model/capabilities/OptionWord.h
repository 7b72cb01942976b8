#pragma once

#include <cstdint>
#include <type_traits>

#include "foundation/containers/Flags.h"

namespace kestrun {

template <typename Option>
concept OptionEnum = std::is_enum_v<Option> && sizeof(Option) == sizeof(uint32_t);

// A 32-bit flag word of a capability record whose bits belong to several enumerations: which of
// them applies depends on the entry that holds the word.
struct OptionWord {
  // True when any bit of the option is set.
  template <OptionEnum Option>
  constexpr bool Has(Option option) const {
    return (bits & static_cast<uint32_t>(option)) != 0;
  }

  template <OptionEnum Option>
  constexpr void Set(Option option, bool on = true) {
    const auto mask = static_cast<uint32_t>(option);
    bits = on ? bits | mask : bits & ~mask;
  }

  template <OptionEnum Option>
  constexpr void Set(Flags<Option> options) {
    bits |= options.GetRaw();
  }

  uint32_t bits = 0;
};

}  // namespace kestrun
