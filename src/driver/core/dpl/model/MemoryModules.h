// The printer's memory modules, each named by a letter.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/containers/Flags.h"

namespace kestrun {

class PrinterModel;

// The modules that a model can describe, in the order of every table of modules.
inline constexpr std::string_view kModuleLetters = "ABDEFGHIJKXY";
// Stands for whichever module the printer has made its default.
inline constexpr char kDefaultModule = 'C';

enum class MemoryType : uint16_t { Ram = 0x1, Flash = 0x2, Font = 0x4, Other = 0x8 };

// What a model may have in one slot. A size is a bit: 0x1 for 16K up to 0x4000 for 256M, and 0x8000
// for 1.5M.
struct MemoryModule {
  Flags<MemoryType> types;
  Flags<MemoryType> default_type;
  uint16_t sizes = 0;
  uint16_t default_size = 0;

  bool operator==(const MemoryModule&) const = default;
};

using MemoryModules = std::array<MemoryModule, kModuleLetters.size()>;

// Nothing for a model that lists no modules.
std::optional<MemoryModules> ReadMemoryModules(const PrinterModel& model);

}  // namespace kestrun
