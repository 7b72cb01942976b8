// Printers set characters from left to right and know no contextual forms, so Hebrew and Arabic
// are put into visual order, and into presentation forms, with the help of a screen font.
#pragma once

#include "foundation/containers/Bytes.h"
#include "platform/Gdi.h"

namespace kestrun {

bool ContainsRightToLeftText(WideView text);

// `font` describes the printer font. `reading_order_record` is the application's, and empty when it
// sent none. Markup keeps its place and form, as does any text that GDI fails to shape.
WideString ShapeRightToLeftText(WideView text, LOGFONTW font, ByteView reading_order_record);

}  // namespace kestrun
