#pragma once

#include "fonts/datafonts/DataFont.h"

namespace kestrun {

enum class UtilityFontType : uint32_t { PrinterCommand = 1, DriverCommand = 2 };

// A built-in data font whose text is commands, for the printer or for the driver.
class DataFont_Utility : public DataFont {
 public:
  explicit DataFont_Utility(UtilityFontType subtype);

  UtilityFontType GetSubtype() const { return subtype_; }

 private:
  UtilityFontType subtype_;
};

}  // namespace kestrun
