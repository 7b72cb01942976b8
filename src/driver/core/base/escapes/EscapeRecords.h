// The records that only escapes read. Those that the device keeps lie with their owners.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/containers/Flags.h"

namespace kestrun {

// Asks whether the printer has a font for a screen font.
struct PrinterFontRequest {
  uint16_t size;
  uint16_t weight;
  uint16_t escapement;  // tenths of a degree
  uint16_t point_size;  // tenths of a point
  char face_name[32];
  uint8_t italic;
  uint8_t pitch_and_family;
  uint8_t character_set;  // the record may end before it
};
static_assert(offsetof(PrinterFontRequest, face_name) == 8);
static_assert(offsetof(PrinterFontRequest, character_set) == 42);

struct PageImagePlacement {
  uint32_t reserved;
  int32_t dx;
  int32_t dy;
  uint32_t id;
};
static_assert(sizeof(PageImagePlacement) == 16);

struct CacheCommand {
  enum class Kind : uint16_t { FlushAll = 0, RestoreDefaults = 2, ForgetAll, ForgetLocation };

  Kind kind;
  uint16_t reserved;
  uint32_t location;  // only ForgetLocation needs more than the kind
};
static_assert(sizeof(CacheCommand) == 8);

struct CacheRecordCommand {
  enum class Action : uint32_t { Print, Delete, Keep, Release };

  uint32_t key;
  Action action;
};
static_assert(sizeof(CacheRecordCommand) == 8);

enum class TextHandling : uint32_t {
  Ignore = 0x0F,  // any of these bits
  KeepWhole = 0x10,
};

struct JobMarkupOptions {
  enum class Option : uint8_t { NoMarkup = 0x1 };

  uint8_t reserved[8];
  Flags<Option> options;
};
static_assert(sizeof(JobMarkupOptions) == 9);

struct TimingTestRequest {
  enum class Test : uint32_t { Sleep = 1, Model, Capabilities, ColdCapabilities, Fonts };

  Test test;
  uint32_t count;
};
static_assert(sizeof(TimingTestRequest) == 8);

}  // namespace kestrun
