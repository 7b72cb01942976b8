#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kestrun {

// A key of the model database made of several narrow parts, such as a symbology's name and a word,
// or a key and the maker's suffix. It lies on the stack unless it is unusually long, as the getters
// make one for nearly every read.
class JoinedKey {
 public:
  JoinedKey(std::initializer_list<std::string_view> parts) {
    size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    char* out = short_.data();
    if (size > short_.size()) {
      long_.resize(size);
      out = long_.data();
    }
    view_ = {out, size};
    for (const std::string_view part : parts) out = std::copy(part.begin(), part.end(), out);
  }
  JoinedKey(const JoinedKey&) = delete;
  JoinedKey& operator=(const JoinedKey&) = delete;

  std::string_view View() const { return view_; }

 private:
  // Longer than any key of the sample models with a suffix.
  static constexpr size_t kShortKeyLength = 96;

  std::array<char, kShortKeyLength> short_;
  std::string long_;
  std::string_view view_;
};

}  // namespace kestrun
