// How an application asks for its job to be written.
#pragma once

#include <cstdint>

#include "foundation/containers/Flags.h"

namespace kestrun {

enum class JobFlag : uint32_t {
  CopiesTimesCount = 0x001,  // the printer counts serial numbers on, and repeats each
  StaticFields = 0x002,
  VariableData = 0x004,
  StaticGraphics = 0x008,
  StaticGraphicsOnly = 0x010,  // of the first page, only the graphics are kept
  CacheGraphics = 0x020,
  CacheFormats = 0x040,
  Template = 0x100,
};

// With any of these, the first page is stored in the printer and later pages recall it.
inline constexpr Flags<JobFlag> kStoredFormatFlags = {
    JobFlag::StaticFields, JobFlag::StaticGraphics, JobFlag::StaticGraphicsOnly};

// The way in which one page is written, which follows from the job flags and the page number.
enum class PageMode : uint32_t {
  Plain = 0,
  CopiesTimesCount = 1,
  Format = 2,  // the first page of a job with variable data
  Data = 4,    // its later pages
  StoreFormat = 8,
  RecallFormat = 16,
};

// Such a page prints no label.
constexpr bool IsFormatPage(PageMode mode) {
  return mode == PageMode::Format || mode == PageMode::StoreFormat;
}

}  // namespace kestrun
