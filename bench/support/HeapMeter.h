#pragma once

#include <cstdint>

namespace kestrun {

// Follows what the calling thread allocates with `new` for as long as it lives.
class HeapMeter {
 public:
  HeapMeter();
  HeapMeter(const HeapMeter&) = delete;
  HeapMeter& operator=(const HeapMeter&) = delete;
  ~HeapMeter();

  // The most bytes that were in use at once, beyond those in use at the start.
  int64_t GetPeak() const { return peak_; }
  void Count(int64_t bytes);

 private:
  int64_t in_use_ = 0;
  int64_t peak_ = 0;
};

}  // namespace kestrun
