/*
 * Sends the document's commands to the stream in the one pass chosen at construction.
 */
#include "driver/core/base/fields/prtfield_command.h"

#include "driver/core/base/stream/prtstream.h"

namespace kestrun {

void prtfield_command::Write(WritePass pass) {
  if (pass == pass_) GetStream().WritePrinterCommandText(text_.Narrow());
}

}  // namespace kestrun
