#pragma once

#include <string_view>

#include "standin/gdi/printing/PrinterDC.h"

namespace labelprint {

// A binary PBM, PGM or PPM file as a bottom-up bitmap of 1, 8 or 24 bits. Throws JobError.
standin::Image ReadNetpbm(std::string_view file);

}  // namespace labelprint
