/*
 * Fixes the byte layout of a record that states its own size and holds four zero-filled texts.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrun {

// Who makes the printer, as applications receive it.
struct ManufacturerInfo {
  uint16_t size = sizeof(ManufacturerInfo);
  char company_name[38] = {};
  char manufacturer[32] = {};
  char maker_code[6] = {};
  char font_prefix[16] = {};
};

// No padding comes between the fields: 2 + 38 + 32 + 6 + 16 = 94.
static_assert(sizeof(ManufacturerInfo) == 94);
static_assert(offsetof(ManufacturerInfo, manufacturer) == 40);
static_assert(offsetof(ManufacturerInfo, maker_code) == 72);
static_assert(offsetof(ManufacturerInfo, font_prefix) == 78);

}  // namespace kestrun
