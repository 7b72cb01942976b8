#pragma once

#include <cstdint>

#include "foundation/containers/OTypedArray.h"

namespace kestrun {

// Values kept in descending order of a 32-bit hash. The order shows in lists that the driver
// builds by walking a map.
template <typename T>
class OHashMap {
 public:
  // The indices from `first` up to, but without, `last`.
  struct Run {
    int first;
    int last;
  };

  int GetCount() const { return values_.GetSize(); }
  bool IsEmpty() const { return values_.IsEmpty(); }
  T& GetAt(int index) { return values_[index]; }
  const T& GetAt(int index) const { return values_[index]; }
  void SetAtIndex(int index, T value) { values_.SetAt(index, std::move(value)); }

  // The first index whose hash is not greater than `hash`.
  int LowerBoundHash(uint32_t hash) const {
    const auto found = std::partition_point(hashes_.begin(), hashes_.end(),
                                            [hash](uint32_t other) { return other > hash; });
    return static_cast<int>(found - hashes_.begin());
  }

  // The entries that have this hash.
  Run CollectHashRun(uint32_t hash) const {
    const int first = LowerBoundHash(hash);
    int last = first;
    while (last < GetCount() && hashes_[last] == hash) ++last;
    return {first, last};
  }

  // Puts the value before any others of its hash, and answers its index.
  int InsertAt(uint32_t hash, T value) {
    // With room in both arrays, running out of memory cannot leave them out of step.
    hashes_.ReserveOneMore();
    values_.ReserveOneMore();
    const int index = LowerBoundHash(hash);
    values_.InsertAt(index, std::move(value));
    hashes_.InsertAt(index, hash);
    return index;
  }

  void RemoveAt(int index) {
    hashes_.RemoveAt(index);
    values_.RemoveAt(index);
  }

  void RemoveAll() {
    hashes_.RemoveAll();
    values_.RemoveAll();
  }

 private:
  OTypedArray<T> values_;
  OTypedArray<uint32_t> hashes_;
};

}  // namespace kestrun
