// The colour description for GDI that a DEVMODE may carry at the start of its driver extra.
#pragma once

#include <optional>

#include "platform/Ddi.h"
#include "platform/Spooler.h"

namespace kestrun {

struct DevmodeDriverData {
  uint32_t unused1;
  uint32_t halftone_pattern_size;
  uint32_t unused2;
  COLORINFO color_info;
};

struct DevmodeDriverBlock {
  uint32_t unused;
  uint32_t signature;
  DevmodeDriverData data;
  COLORADJUSTMENT color_adjustment;
};
static_assert(offsetof(DevmodeDriverBlock, data.halftone_pattern_size) == 12);
static_assert(offsetof(DevmodeDriverBlock, data.color_info) == 20);
static_assert(offsetof(DevmodeDriverBlock, color_adjustment) == 140);
static_assert(sizeof(DevmodeDriverBlock) == 164);

// `devmode` may be null in all three; the last two answer built-in defaults without a block.
std::optional<DevmodeDriverBlock> GetDevmodeDriverBlock(const DEVMODEW* devmode);
DevmodeDriverData GetDevmodeDriverData(const DEVMODEW* devmode);
// Also corrects the record in the DEVMODE.
COLORADJUSTMENT GetDevmodeColorAdjustment(DEVMODEW* devmode);

// Replaces each field that is out of its range by its default.
void ValidateColorAdjustment(COLORADJUSTMENT& adjustment);

}  // namespace kestrun
