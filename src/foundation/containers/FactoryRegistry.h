#pragma once

#include <any>
#include <memory>
#include <string_view>

namespace kestrun {

// Lets a printer language supply its own subclass of a core class, under a name such as
// "DPL:PrinterModel". It has no lock: names are registered and removed only while the driver is
// loaded and unloaded.
class FactoryRegistry {
 public:
  template <typename Base>
  using Factory = std::unique_ptr<Base> (*)();

  // Replaces any function of that name.
  template <typename Base>
  static void Register(std::string_view name, Factory<Base> factory) {
    Store(name, factory);
  }
  static void Destroy(std::string_view name);

  // Null when no function for a Base is registered. Only the prefix may be in any case.
  template <typename Base>
  static std::unique_ptr<Base> Create(std::string_view prefix, std::string_view class_name) {
    const auto* factory = std::any_cast<Factory<Base>>(Find(prefix, class_name));
    return factory ? (*factory)() : nullptr;
  }

 private:
  static void Store(std::string_view name, std::any factory);
  static const std::any* Find(std::string_view prefix, std::string_view class_name);
};

}  // namespace kestrun
