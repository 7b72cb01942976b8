#include "driver/core/dpl/model/MemoryModules.h"

#include <span>

#include "model/PrinterModel.h"

namespace kestrun {
namespace {

// The names of the bits, from the lowest.
using BitNames = std::span<const char* const>;
constexpr const char* kTypeNames[] = {"RAM", "Flash", "Font", "Other"};
constexpr const char* kSizeNames[] = {"16K", "32K", "48K", "128K", "256K", "512K", "1M",   "2M",
                                      "4M",  "8M",  "16M", "32M",  "64M",  "128M", "256M", "1.5M"};

struct Choices {
  uint16_t offered = 0;
  uint16_t standard = 0;
};

uint16_t FindBit(const OString& name, BitNames names) {
  for (size_t bit = 0; bit < names.size(); ++bit) {
    if (name.EqualsNoCase(names[bit])) return static_cast<uint16_t>(1U << bit);
  }
  return 0;
}

// The pieces of the list are not trimmed: a name after ", " counts for nothing.
std::optional<Choices> ReadChoices(const PrinterModel& model, const OString& key, BitNames names) {
  const OString list = model.GetString("Model", key).Trim();
  if (list.IsEmpty()) return std::nullopt;
  Choices choices;
  for (const OString& name : OStringArray::Split(list, ","))
    choices.offered |= FindBit(name, names);
  choices.standard = FindBit(model.GetString("Model", key + ".Default", "None"), names);
  return choices;
}

MemoryModule ReadModule(const PrinterModel& model, char letter) {
  const OString key = OString("~Memory.Module.") + letter;
  const std::optional<Choices> types = ReadChoices(model, key, kTypeNames);
  if (!types) return {};
  const Choices sizes = ReadChoices(model, key + ".Size", kSizeNames).value_or(Choices{});
  return {Flags<MemoryType>(types->offered), Flags<MemoryType>(types->standard), sizes.offered,
          sizes.standard};
}

}  // namespace

std::optional<MemoryModules> ReadMemoryModules(const PrinterModel& model) {
  const OString list = model.GetString("Model", "~Memory.Module");
  if (list.IsEmpty()) return std::nullopt;
  MemoryModules modules;
  for (const OString& piece : OStringArray::Split(list, ",")) {
    const char letter = *piece.GetNarrowText();
    const size_t index = kModuleLetters.find(letter);
    if (index != std::string_view::npos) modules[index] = ReadModule(model, letter);
  }
  return modules;
}

}  // namespace kestrun
