#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/containers/Bytes.h"
#include "foundation/containers/Flags.h"

namespace kestrun {

// The values of a job that a printer-code template can leave open.
enum class TemplateValue : uint8_t {
  Copies = 0x1,
  FormatName = 0x2,
  SerializedCount = 0x4,
  BatchCount = 0x8,
};

// An application's request for a printer-code template: which values become placeholders, and a
// text of name=value attributes.
class TemplateRecord {
 public:
  // A record that is too short for its head, or whose text lies outside it, has no attributes.
  explicit TemplateRecord(ByteView record);

  bool HasPlaceholder(TemplateValue value) const { return placeholders_.Has(value); }
  // The value, in UTF-8, of the first attribute of that name.
  std::optional<std::string> GetAttribute(std::string_view name) const;

 private:
  struct Attribute {
    std::string name;
    std::string value;  // decoded
  };

  Flags<TemplateValue> placeholders_;
  std::vector<Attribute> attributes_;
};

}  // namespace kestrun
