#pragma once

#include <cstddef>

#include "platform/DdiTypes.h"

namespace kestrun {

class FontMetrics;

// The block that describes a device font to GDI, which finds the rest by offsets in `metrics`.
struct DeviceIfiMetrics {
  static constexpr size_t kNameSize = 64;

  IFIMETRICS metrics;
  WCHAR family_name[kNameSize];
  WCHAR style_name[kNameSize];
  WCHAR face_name[kNameSize];
  WCHAR unique_name[kNameSize];
  // Ended by DEFAULT_CHARSET. It is part of the block only for a font of several character sets.
  BYTE charsets[16];
};
static_assert(offsetof(DeviceIfiMetrics, family_name) == 192);
static_assert(offsetof(DeviceIfiMetrics, charsets) == 704 && sizeof(DeviceIfiMetrics) == 720);

// Describes the font at its design size. The font keeps its size in use.
DeviceIfiMetrics MakeDeviceIfiMetrics(const FontMetrics& font);

}  // namespace kestrun
