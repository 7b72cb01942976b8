#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/containers/Flags.h"
#include "model/RestrictedMethod.h"
#include "model/capabilities/OptionWord.h"
#include "model/capabilities/SymbologyOptions.h"

namespace kestrun {

enum class SymbologySupport : uint16_t { Offered = 0x1, Color = 0x2 };

enum class HumanReadableAvailability : uint16_t { Optional, NotAvailable, AlwaysOn };

enum class HumanReadableCapability : uint32_t {
  VerticalOffset = 0x0001,
  HorizontalOffset = 0x0002,
  Above = 0x0004,
  Below = 0x0008,
  AlignLeft = 0x0010,
  AlignRight = 0x0020,
  AlignCenter = 0x0040,
  AlignBar = 0x0080,
  ShowCheckDigit = 0x0100,
  HideCheckDigit = 0x0200,
  ShowStartStop = 0x0400,
  HideStartStop = 0x0800,
  FontSelect = 0x8000,
  // Code 39 only.
  TranslationOn = 0x10000,
  TranslationOff = 0x20000,
  // UPC and EAN only: how the digits are laid out.
  SplitDigits = 0x10000,
  UnsplitDigits = 0x20000,
  SmallSplitDigits = 0x40000,
  FullSplitDigits = 0x80000,
};

// A printer font as the capabilities record names it.
struct FontEntry {
  uint16_t weight = 0;
  uint16_t size = 0;
  char name[32] = {};
};

// What the printer can do with one symbology; all zero when it does not offer it.
struct SymbologyEntry {
  bool IsOffered() const { return support.Has(SymbologySupport::Offered); }

  Flags<SymbologySupport> support;
  HumanReadableAvailability human_readable_availability = {};
  OptionWord options;  // The family's options, RatioOption and RestrictedMethod.
  Flags<HumanReadableCapability> human_readable;
  FontEntry human_readable_font;
};

static_assert(sizeof(FontEntry) == 36 && offsetof(FontEntry, name) == 4);
static_assert(sizeof(SymbologyEntry) == 48);
static_assert(offsetof(SymbologyEntry, options) == 4);
static_assert(offsetof(SymbologyEntry, human_readable) == 8);
static_assert(offsetof(SymbologyEntry, human_readable_font) == 12);

}  // namespace kestrun
