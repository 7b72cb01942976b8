#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace kestrun {

// The storage of a growable array, with the operations that never look at an element's value. New
// elements are zero. Indices are not checked, and a growth that fails throws std::bad_alloc and
// leaves the array as it was.
template <typename T>
class OBaseArray {
 public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  OBaseArray() = default;
  OBaseArray(std::initializer_list<T> elements) : elements_(elements) {}
  explicit OBaseArray(std::vector<T> elements) : elements_(std::move(elements)) {}

  int GetSize() const { return static_cast<int>(elements_.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return elements_.empty(); }
  bool IsValidIndex(int index) const { return index >= 0 && index < GetSize(); }

  T* GetData() { return elements_.data(); }
  const T* GetData() const { return elements_.data(); }
  decltype(auto) ElementAt(int index) { return elements_[static_cast<size_t>(index)]; }
  decltype(auto) ElementAt(int index) const { return elements_[static_cast<size_t>(index)]; }

  void SetSize(int size) { elements_.resize(static_cast<size_t>(std::max(size, 0))); }
  // After this, adding one element needs no memory.
  void ReserveOneMore() {
    if (size() == elements_.capacity()) elements_.reserve(2 * size() + 1);
  }
  void RemoveAll() { elements_.clear(); }
  void RemoveAt(int index, int count = 1) {
    elements_.erase(begin() + index, begin() + index + count);
  }
  // An index beyond the end first grows the array up to it.
  void InsertGap(int index, int count) {
    const int old_size = GetSize();
    SetSize(std::max(index, old_size) + count);
    if (index < old_size) std::rotate(begin() + index, begin() + old_size, end());
  }

  void Copy(const OBaseArray& other) { elements_ = other.elements_; }
  // Answers the old size.
  int Append(const OBaseArray& other) {
    const int old_size = GetSize();
    const int count = other.GetSize();
    SetSize(old_size + count);
    std::copy_n(other.begin(), count, begin() + old_size);
    return old_size;
  }

  iterator begin() { return elements_.begin(); }
  iterator end() { return elements_.end(); }
  const_iterator begin() const { return elements_.begin(); }
  const_iterator end() const { return elements_.end(); }
  size_t size() const { return elements_.size(); }
  bool empty() const { return elements_.empty(); }

  bool operator==(const OBaseArray&) const = default;

 protected:
  std::vector<T> elements_;
};

// A growable array of values. It converts to a std::span.
template <typename T>
class OTypedArray : public OBaseArray<T> {
 public:
  using OBaseArray<T>::OBaseArray;

  decltype(auto) operator[](int index) { return this->ElementAt(index); }
  decltype(auto) operator[](int index) const { return this->ElementAt(index); }
  decltype(auto) GetAt(int index) const { return this->ElementAt(index); }
  void SetAt(int index, T value) { this->ElementAt(index) = std::move(value); }
  void SetAtGrow(int index, T value) {
    if (index >= this->GetSize()) this->SetSize(index + 1);
    SetAt(index, std::move(value));
  }

  // Answers the new element's index.
  int Add(T value) {
    this->elements_.push_back(std::move(value));
    return this->GetUpperBound();
  }
  void InsertAt(int index, T value) {
    if (index > this->GetSize()) return SetAtGrow(index, std::move(value));
    this->elements_.insert(this->begin() + index, std::move(value));
  }
  void InsertAt(int index, T value, int count) {
    this->InsertGap(index, count);
    std::fill_n(this->begin() + index, count, value);
  }

  // The index of the first equal element from `start` on, or -1.
  int Find(const T& value, int start = 0) const {
    const auto first = this->begin() + std::clamp(start, 0, this->GetSize());
    const auto found = std::find(first, this->end(), value);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }
  bool Contains(const T& value) const { return Find(value) >= 0; }
};

// An array that owns the objects its elements point to. One that only refers to them is an
// OTypedArray<T*>.
template <typename T>
class OPointerArray : public OTypedArray<std::unique_ptr<T>> {
 public:
  OPointerArray() = default;
  OPointerArray(OPointerArray&&) noexcept = default;
  OPointerArray& operator=(OPointerArray&&) noexcept = default;

  // Deletes the objects from the first to the last.
  void DeleteAll() {
    for (std::unique_ptr<T>& element : *this) element.reset();
    this->RemoveAll();
  }
};

}  // namespace kestrun
