// The inside of OString, for its own source files alone.
#pragma once

#include <atomic>
#include <memory>

#include "foundation/text/OString.h"

namespace kestrun {

// The block that the copies of an OString share. The text lies in the form in which it was given;
// the other form is converted from it on demand. While a block is shared, that conversion is the
// only thing that writes to it.
class OStringData {
 public:
  explicit OStringData(uint32_t code_page) : code_page_(code_page) {}

  void AddReference() { references_.fetch_add(1, std::memory_order_relaxed); }
  // True when that was the last reference.
  bool DropReference() { return references_.fetch_sub(1, std::memory_order_acq_rel) == 1; }
  bool IsShared() const { return references_.load(std::memory_order_acquire) != 1; }

  uint32_t GetCodePage() const { return code_page_; }
  void SetCodePage(uint32_t code_page) {
    code_page_ = code_page;
    converted_.store(false, std::memory_order_relaxed);
  }

  bool WasGivenWide() const { return given_wide_; }
  bool IsEmpty() const { return given_wide_ ? wide_[0] == 0 : narrow_[0] == 0; }

  template <typename Char>
  bool HasText() const {
    return Exists<Char>() && Form<Char>()[0] != 0;
  }

  template <typename Char>
  std::basic_string_view<Char> Get() const {
    if (!Exists<Char>()) Convert();
    if (lent_) return Form<Char>().c_str();
    return Form<Char>();
  }

  template <typename Char>
  void Set(std::basic_string<Char> text) {
    Form<Char>() = std::move(text);
    MarkGiven<Char>();
  }

  template <typename Char, typename Change>
  void Edit(Change change) {
    Form<Char>().resize(Get<Char>().size());
    change(Form<Char>());
    MarkGiven<Char>();
  }

  template <typename Char>
  std::span<Char> Lend(size_t length) {
    Set(std::basic_string<Char>(length + 1, Char{}));
    lent_ = true;
    return Form<Char>();
  }

 private:
  template <typename Char>
  static constexpr bool kIsWide = std::is_same_v<Char, WCHAR>;

  template <typename Char>
  std::basic_string<Char>& Form() const {
    if constexpr (kIsWide<Char>) {
      return wide_;
    } else {
      return narrow_;
    }
  }

  template <typename Char>
  bool Exists() const {
    return given_wide_ == kIsWide<Char> || converted_.load(std::memory_order_acquire);
  }

  template <typename Char>
  void MarkGiven() {
    given_wide_ = kIsWide<Char>;
    lent_ = false;
    converted_.store(false, std::memory_order_relaxed);
  }

  void Convert() const;
  template <typename Char>
  void Publish(std::basic_string<Char> converted) const;

  std::atomic<uint32_t> references_ = 1;
  uint32_t code_page_;
  bool given_wide_ = false;
  // The text was written into a lent buffer, so only its NUL tells its length.
  bool lent_ = false;
  mutable std::atomic<bool> converted_ = false;
  // Held only for the moment in which a finished conversion is moved in.
  mutable std::atomic_flag publishing_;
  mutable std::string narrow_;
  mutable WideString wide_;
};

template <typename Char>
std::basic_string_view<Char> OString::GetForm() const {
  static constexpr Char kNul{};
  return data_ ? data_->Get<Char>() : std::basic_string_view<Char>(&kNul);
}

template <typename Char>
OString& OString::Adopt(std::basic_string<Char> text) {
  MakeUnique().Set(std::move(text));
  return *this;
}

template <typename Char, typename Change>
OString& OString::Edit(Change change) {
  if (data_ && !data_->IsShared()) {
    data_->Edit<Char>(change);
    return *this;
  }
  // The shared block is let go last, as `change` may read from it.
  std::basic_string<Char> text(GetForm<Char>());
  change(text);
  return Adopt(std::move(text));
}

}  // namespace kestrun
