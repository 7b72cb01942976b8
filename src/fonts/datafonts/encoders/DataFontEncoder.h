#pragma once

#include <string>
#include <string_view>

namespace kestrun {

// The base of the classes that turn one text, in its font's code page, into a record.
class DataFontEncoder {
 protected:
  explicit DataFontEncoder(std::string_view input) : input_(input.substr(0, input.find('\0'))) {}
  ~DataFontEncoder() = default;

  const std::string& GetInput() const { return input_; }
  // Such a text is left as it is, for the device to resolve label by label.
  bool HasTemplateOrClockMarkup() const;

 private:
  std::string input_;
};

}  // namespace kestrun
