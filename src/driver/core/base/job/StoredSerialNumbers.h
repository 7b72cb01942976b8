#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/OString.h"

namespace kestrun {

// A serial number that lives in a file, so that it goes on counting from job to job.
struct StoredSerialNumber {
  bool active = false;
  OString path;
  std::string text;
  uint32_t count = 0;
  uint32_t copies = 0;
  int32_t increment = 1;
};

// The stored serial numbers of the page being drawn.
class StoredSerialNumbers {
 public:
  void Add(StoredSerialNumber number) { numbers_.push_back(std::move(number)); }
  bool IsEmpty() const { return numbers_.empty(); }

  // The text to print for `text`: that of the last number's file when that number is active and
  // `increment` is not 0.
  std::string Substitute(std::string_view text, int32_t increment);

  // The largest that any number asks for, or `fallback` when none does.
  uint32_t GetCopies(uint32_t fallback) const;
  uint32_t GetCount(uint32_t fallback) const;

  // Moves every active number on by `count` labels, writes it to its file, and forgets them all.
  void Advance(uint32_t count, bool rollover_expands);

 private:
  std::vector<StoredSerialNumber> numbers_;
};

// Adds `step` to the digits at the end of `text`. A carry beyond them is dropped unless
// `rollover_expands`; counting below zero gives a single "0".
std::string AdvanceSerialText(std::string_view text, int64_t step, bool rollover_expands);

}  // namespace kestrun
