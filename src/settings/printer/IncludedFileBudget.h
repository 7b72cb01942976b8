// What the files that a job's printer command text includes may cost together.
#pragma once

#include <cstdint>

#include "settings/printer/PrinterSettingsBounds.h"

namespace kestrun {

// Each text that includes a file reads it whole, so a job of many such texts would read a large
// file over and over. Every file that the job's command text includes is paid for from one budget
// before it is read; past it, the file is refused and the text expands to nothing.
class IncludedFileBudget {
 public:
  // Takes `bytes` from what is left, or refuses them, logged, and takes nothing.
  bool Take(uint64_t bytes);
  uint64_t GetLeft() const { return left_; }

 private:
  uint64_t left_ = kMaxIncludedBytesPerJob;
};

}  // namespace kestrun
