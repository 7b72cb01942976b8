// The sub-keys or the values of a key, by name without regard to case. They are kept in the order
// of their folded names, which is the order in which Windows enumerates them, and are found through
// a hash of that folded name, so that a look-up compares numbers and, in the end, one name.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "standin/registry/CaseBlindName.h"

namespace standin {

template <typename T>
class NameIndex {
 public:
  struct Entry {
    std::u16string name;  // as it was given when the entry was made
    std::u16string folded;
    uint64_t hash = 0;
    T item{};
  };

  T* Find(std::u16string_view name) { return Find(name, HashNoCase(name)); }
  // For a caller that has hashed the name already.
  T* Find(std::u16string_view name, uint64_t hash) {
    const size_t index = IndexOf(name, hash);
    return index == kNone ? nullptr : &entries_[index].item;
  }
  const T* Find(std::u16string_view name) const {
    const size_t index = IndexOf(name, HashNoCase(name));
    return index == kNone ? nullptr : &entries_[index].item;
  }

  // The item of that name; a new one, under this spelling, when there is none.
  T& Put(std::u16string_view name) {
    if (T* const found = Find(name)) return *found;
    Entry made{std::u16string(name), Fold(name), HashNoCase(name)};
    const auto place =
        std::ranges::lower_bound(entries_, made.folded, std::less<>(), &Entry::folded);
    const auto index = static_cast<uint32_t>(place - entries_.begin());
    for (Hashed& hashed : by_hash_) hashed.index += hashed.index >= index ? 1 : 0;
    by_hash_.insert(std::ranges::upper_bound(by_hash_, made.hash, {}, &Hashed::hash),
                    {made.hash, index});
    return entries_.insert(place, std::move(made))->item;
  }

  // Removes the entry of that name and hands it back; false when there is none.
  bool Take(std::u16string_view name, Entry& taken) {
    const size_t index = IndexOf(name, HashNoCase(name));
    if (index == kNone) return false;
    taken = Remove(index);
    return true;
  }

  // Removes the last entry whose item satisfies `found` and hands it back; false when there is
  // none.
  template <typename Predicate>
  bool TakeLast(Predicate found, Entry& taken) {
    for (size_t index = entries_.size(); index-- > 0;) {
      if (found(entries_[index].item)) {
        taken = Remove(index);
        return true;
      }
    }
    return false;
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const Entry& operator[](size_t index) const { return entries_[index]; }
  const Entry& back() const { return entries_.back(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  static constexpr size_t kNone = SIZE_MAX;

  struct Hashed {
    uint64_t hash;
    uint32_t index;  // into entries_
  };

  size_t IndexOf(std::u16string_view name, uint64_t hash) const {
    for (auto hashed = std::ranges::lower_bound(by_hash_, hash, {}, &Hashed::hash);
         hashed != by_hash_.end() && hashed->hash == hash; ++hashed) {
      const Entry& entry = entries_[hashed->index];
      // Callers mostly spell a name as it was made, which one plain comparison confirms.
      if (SameUnits(entry.name, name) || MatchesFolded(entry.folded, name)) return hashed->index;
    }
    return kNone;
  }

  Entry Remove(size_t index) {
    Entry removed = std::move(entries_[index]);
    entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(index));
    std::erase_if(by_hash_, [&](const Hashed& hashed) { return hashed.index == index; });
    for (Hashed& hashed : by_hash_) hashed.index -= hashed.index > index ? 1 : 0;
    return removed;
  }

  std::vector<Entry> entries_;  // by folded name
  std::vector<Hashed> by_hash_;
};

}  // namespace standin
