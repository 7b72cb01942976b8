#pragma once

#include <string>
#include <string_view>

#include "fonts/datafonts/records/UT2DBarCodeData.h"

namespace kestrun {

// The data of a QR Code as DPL takes it. In manual mode the markers "^A", "^N", "^K" and "^B" (with
// four digits of length) become the mode letters, with a comma between the segments, and "^^"
// becomes "^". In automatic mode the data stays as it is.
std::string ConvertQrData(std::string_view data, const QRCodeParameters& parameters);

}  // namespace kestrun
