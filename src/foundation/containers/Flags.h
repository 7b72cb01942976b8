#pragma once

#include <initializer_list>
#include <type_traits>

namespace kestrun {

// A set of bits named by an enum class whose enumerators are masks. It is laid out as the enum's
// underlying type, so it can be a field of a record that leaves the driver. Bits without a name
// are kept.
template <typename Enum>
class Flags {
 public:
  using Raw = std::underlying_type_t<Enum>;

  constexpr Flags() = default;
  constexpr Flags(Enum bit) : raw_(static_cast<Raw>(bit)) {}
  constexpr Flags(std::initializer_list<Enum> bits) {
    for (const Enum bit : bits) Set(bit);
  }
  constexpr explicit Flags(Raw raw) : raw_(raw) {}

  constexpr Raw GetRaw() const { return raw_; }
  constexpr bool IsEmpty() const { return raw_ == 0; }
  // Whether all of `bits` are set.
  constexpr bool Has(Flags bits) const { return (raw_ & bits.raw_) == bits.raw_; }
  constexpr bool HasAny(Flags bits) const { return (raw_ & bits.raw_) != 0; }

  constexpr Flags& Set(Flags bits, bool on = true) {
    raw_ = static_cast<Raw>(on ? raw_ | bits.raw_ : raw_ & ~bits.raw_);
    return *this;
  }
  constexpr Flags& Clear(Flags bits) { return Set(bits, false); }
  constexpr Flags& operator|=(Flags bits) { return Set(bits); }
  constexpr Flags& operator&=(Flags bits) {
    raw_ &= bits.raw_;
    return *this;
  }

  friend constexpr Flags operator|(Flags left, Flags right) { return left |= right; }
  friend constexpr Flags operator&(Flags left, Flags right) { return left &= right; }
  friend constexpr bool operator==(Flags, Flags) = default;

 private:
  Raw raw_ = 0;
};

}  // namespace kestrun
