// What a device keeps of the printer data that applications pass through it.
#pragma once

#include <cstdint>

#include "foundation/text/OString.h"

namespace kestrun {

struct PassthroughSettings {
  bool escape_text = false;  // text between the two sequences goes to the printer as it is
  bool text_only = false;    // nothing but pass-through data goes to the printer
  bool add_crlf = false;
  OString starting_sequence;
  OString ending_sequence;
};

// Printer command text that is being collected from the pieces in which GDI draws it.
struct CommandText {
  bool open = false;  // a starting sequence was seen and its ending sequence was not
  OString text;
  // Where the last piece was drawn; the rotation is in quarter turns.
  int32_t x = -1;
  int32_t y = -1;
  int32_t rotation = -1;
};

}  // namespace kestrun
