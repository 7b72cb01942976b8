#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/containers/Flags.h"
#include "model/capabilities/CapabilitiesData.h"

namespace kestrun {

enum class JobOptionFlag : uint32_t {
  Reverse = 0x1,
  Mirror = 0x2,
  Inverse = 0x4,
  CancelBatch = 0x8,
  ActionAfterPage = 0x10000,  // the post-print action also follows the last label of each page
};

enum class JobOptionPart : uint32_t {
  PostPrintAction = 0x1,
};

// The options of a job as applications and the quantity controller exchange them with the device.
struct JobOptions {
  // Action intervals that are not a number of labels.
  static constexpr int32_t kAtEndOfJob = -1;
  static constexpr int32_t kAfterCopies = -2;

  // None for a number that is no action.
  PostPrintAction GetAction() const {
    return action < CapabilitiesData::kActionCount ? static_cast<PostPrintAction>(action)
                                                   : PostPrintAction::None;
  }
  void SetAction(PostPrintAction value) { action = static_cast<uint32_t>(value); }

  uint16_t size = sizeof(JobOptions);
  uint16_t reserved = 0;
  Flags<JobOptionFlag> valid;  // which of `flags` count
  Flags<JobOptionPart> parts;  // whether `action` and `interval` count
  Flags<JobOptionFlag> flags;
  uint32_t action = 0;
  int32_t interval = 0;
};
static_assert(sizeof(JobOptions) == 24);
static_assert(offsetof(JobOptions, parts) == 8);
static_assert(offsetof(JobOptions, action) == 16);

// What the printer offers for each post-print action, indexed by the action.
using PostPrintActionMethods = decltype(CapabilitiesData::actions);

}  // namespace kestrun
