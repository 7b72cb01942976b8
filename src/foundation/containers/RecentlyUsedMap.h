#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/containers/OStringMap.h"

namespace kestrun {

// A map from exact, case-sensitive texts to values that keeps within a budget, for what the process
// remembers across contexts. Each value costs what the caller says; once the costs pass the
// budget, the values used longest ago go first. Finding a value counts as a use, and the value set
// last always stays, alone if it costs more than the budget. Adding or removing a key moves the
// other values, so a pointer to one lasts until the next SetAt.
template <typename T>
class RecentlyUsedMap {
 public:
  explicit RecentlyUsedMap(size_t budget) : budget_(budget) {}

  // The key's value, or null.
  T* Find(const OString& key) { return Use(entries_.FindIndex(key)); }
  // The same for the key that a string of this ANSI text would be, without making the string.
  T* FindText(std::string_view key) { return Use(entries_.FindIndexOfText(key)); }

  // Replaces the key's value or adds the key, and answers the value as stored.
  T& SetAt(const OString& key, T value, size_t cost = 1) {
    if (const Entry* old = entries_.Find(key)) cost_ -= old->cost;
    entries_.SetAt(key, {std::move(value), cost, ++uses_});
    cost_ += cost;
    while (cost_ > budget_ && entries_.GetCount() > 1) RemoveOldest();
    return entries_.Find(key)->value;
  }

  void RemoveAll() {
    entries_.RemoveAll();
    cost_ = 0;
  }

  int GetCount() const { return entries_.GetCount(); }
  // Of the values held.
  size_t GetCost() const { return cost_; }

 private:
  struct Entry {
    T value;
    size_t cost;
    uint64_t last_use;
  };

  T* Use(int index) {
    if (index == kNotFound) return nullptr;
    Entry& entry = entries_.GetAt(index);
    entry.last_use = ++uses_;
    return &entry.value;
  }

  // The value set last is the one used last, so it is never the one that goes.
  void RemoveOldest() {
    int oldest = 0;
    for (int index = 1; index < entries_.GetCount(); ++index) {
      if (entries_.GetAt(index).last_use < entries_.GetAt(oldest).last_use) oldest = index;
    }
    cost_ -= entries_.GetAt(oldest).cost;
    entries_.RemoveKey(OString(entries_.GetKeys()[oldest]));
  }

  OStringMap<Entry> entries_;
  size_t budget_;
  size_t cost_ = 0;
  uint64_t uses_ = 0;
};

}  // namespace kestrun
