#pragma once

#include <cstdint>
#include <string_view>

namespace kestrun {

// The sets of control codes to which a printer can be switched, for hosts that cannot send the
// standard ones. The numbers are those of the queue's setting.
enum class ControlCodeSet : uint16_t {
  Standard,
  Alternate,
  Alternate2,
  Alternate3,
  Alternate4,
  Alternate5
};

// The characters that open and close DPL commands.
struct ControlCodes {
  static constexpr const char* kSetSetting = "Settings:Control Codes";
  // For the commands that a printer takes only with the standard characters.
  static constexpr char kStx = '\x02';
  static constexpr char kEsc = '\x1B';

  char soh = '\x01';  // opens an immediate command
  char stx = kStx;    // opens a system-level command
  std::string_view line_end = "\r\n";
  std::string_view data_terminator = "\r";  // ends the header of a graphic's download
  char esc = kEsc;
  char count = '^';  // opens the copies command

  bool operator==(const ControlCodes&) const = default;
};

}  // namespace kestrun
