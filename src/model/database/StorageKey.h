#pragma once

#include <optional>
#include <string>

#include "foundation/resources/DataText.h"
#include "model/database/JoinedKey.h"

namespace kestrun {

// The name under which the process-wide cache keeps something of one printer: the printer's name
// followed by the name of the thing. While the printer's name is plain ASCII it lies on the stack,
// and is looked up as its bytes.
class StorageKey {
 public:
  StorageKey(const OString& printer_name, const std::optional<std::string>& ascii_printer_name,
             std::string_view name) {
    if (ascii_printer_name) {
      joined_.emplace({std::string_view(*ascii_printer_name), name});
    } else {
      string_ = printer_name + OString(name);
    }
  }
  StorageKey(const StorageKey&) = delete;
  StorageKey& operator=(const StorageKey&) = delete;

  operator DataText() const { return joined_ ? DataText(joined_->View()) : DataText(string_); }

 private:
  std::optional<JoinedKey> joined_;
  OString string_;
};

}  // namespace kestrun
