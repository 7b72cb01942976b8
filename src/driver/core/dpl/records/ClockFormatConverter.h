#pragma once

#include <string>
#include <string_view>

namespace kestrun {

// Turns a date and time format with %-codes into the text that makes the printer fill in the values
// of its own clock.
struct ClockFormatConverter {
  std::string Convert(std::string_view format) const;

  // An enhanced clock can leave and enter its codes within a field; to any other, all of the field
  // is codes.
  bool enhanced = false;
  bool snbc = false;
};

}  // namespace kestrun
