#pragma once

#include "foundation/containers/OHashMap.h"
#include "foundation/math/Crc32.h"
#include "foundation/text/OStringArray.h"

namespace kestrun {

// A map from exact, case-sensitive texts to values, in descending order of the keys' CRC-32. A map
// that owns objects holds std::unique_ptr values. Adding or removing a key moves the other values.
template <typename T>
class OStringMap : private OHashMap<T> {
 public:
  using OHashMap<T>::GetCount;
  using OHashMap<T>::IsEmpty;
  using OHashMap<T>::GetAt;
  using OHashMap<T>::SetAtIndex;

  // The CRC-32 of the narrow text and its NUL.
  static uint32_t HashKey(const OString& key) {
    const std::string_view text = key.Narrow();
    return Crc32Compute(AsBytes({text.data(), text.size() + 1}));
  }
  // The same for text that need not be followed by its NUL.
  static uint32_t HashText(std::string_view text) {
    constexpr uint8_t kNul = 0;
    return Crc32Compute(BytesOf(kNul), Crc32Compute(AsBytes(text)));
  }

  // The keys, at the indices of their values.
  const OStringArray& GetKeys() const { return keys_; }

  // The key's index, or kNotFound.
  int FindIndex(const OString& key) const {
    const auto run = this->CollectHashRun(HashKey(key));
    for (int index = run.first; index < run.last; ++index) {
      if (keys_[index] == key) return index;
    }
    return kNotFound;
  }

  // The index of the key that a string of this ANSI text would be, without making the string.
  int FindIndexOfText(std::string_view key) const {
    key = TextOf(key);
    const auto run = this->CollectHashRun(HashText(key));
    for (int index = run.first; index < run.last; ++index) {
      if (keys_[index] == key) return index;
    }
    return kNotFound;
  }

  bool Contains(const OString& key) const { return FindIndex(key) != kNotFound; }

  // The key's value, or null.
  T* Find(const OString& key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
  const T* Find(const OString& key) const {
    const int index = FindIndex(key);
    return index == kNotFound ? nullptr : &GetAt(index);
  }

  T Lookup(const OString& key, T fallback = T()) const {
    const T* value = Find(key);
    return value ? *value : fallback;
  }

  // Replaces the key's value or adds the key, and answers the value as stored.
  T& SetAt(OString key, T value) {
    if (T* stored = Find(key)) return *stored = std::move(value);
    keys_.ReserveOneMore();
    const int index = this->InsertAt(HashKey(key), std::move(value));
    keys_.InsertAt(index, std::move(key));
    return GetAt(index);
  }

  // Answers the number of entries that remain.
  int RemoveKey(const OString& key) {
    if (const int index = FindIndex(key); index != kNotFound) {
      keys_.RemoveAt(index);
      this->RemoveAt(index);
    }
    return GetCount();
  }

  void RemoveAll() {
    keys_.RemoveAll();
    OHashMap<T>::RemoveAll();
  }

 private:
  OStringArray keys_;
};

}  // namespace kestrun
