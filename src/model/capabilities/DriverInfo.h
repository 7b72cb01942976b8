#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/containers/Flags.h"

namespace kestrun {

enum class StockFlag : uint16_t {
  CD = 0x0040,
  Card = 0x0080,
  DirectSource = 0x2000,
  // Cards, discs, and every source that is neither a roll nor direct.
  SheetSource = 0x4000,
  RollSource = 0x8000,
};

enum class PrintTechnology : uint16_t { None, Impact, Laser, InkJet, DyeSublimation };

enum class DriverFeature : uint32_t { Applicator = 0x1, SimultaneousTemplates = 0x2 };

// The kind of printer and stock that a queue drives, as applications receive it.
struct DriverInfo {
  uint16_t size = sizeof(DriverInfo);
  uint16_t constants[5] = {7, 2, 4, 1, 2};  // The same for every model.
  char language_code[4] = {};
  Flags<StockFlag> stock_flags;
  PrintTechnology technology = PrintTechnology::None;
  Flags<DriverFeature> features;
};

static_assert(sizeof(DriverInfo) == 24);
static_assert(offsetof(DriverInfo, language_code) == 12);
static_assert(offsetof(DriverInfo, stock_flags) == 16);
static_assert(offsetof(DriverInfo, features) == 20);

}  // namespace kestrun
