#include "fonts/datafonts/encoders/DataFontEncoder.h"

#include "fonts/markup/Markup.h"
#include "foundation/text/CodePages.h"

namespace kestrun {

bool DataFontEncoder::HasTemplateOrClockMarkup() const {
  return ContainsTemplateOrClockMarkup(NarrowToWide(input_, kByteCodePage));
}

}  // namespace kestrun
