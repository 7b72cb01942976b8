/*
 * Tests a text, cut at its first NUL, for template or clock markup.
 */
#include "fonts/datafonts/encoders/DataFontEncoder.h"

#include "fonts/markup/Markup.h"

namespace kestrun {

bool DataFontEncoder::HasTemplateOrClockMarkup() const {
  return ContainsTemplateOrClockMarkup(input_);
}

}  // namespace kestrun
