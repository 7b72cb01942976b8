// Reads graphics as a printer does. Nothing here is shared with the driver's encoders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/standin/support/Pictures.h"

namespace kestrun {

// A download does not tell the two apart.
enum class HexForm { New, Old };

// Decodes the graphic at the start of `data`, and moves past it. Throws for a malformed one. The
// width of a hex graphic is a multiple of 8.
Picture DecodeGraphic(std::string_view designator, std::string_view& data,
                      HexForm hex = HexForm::New);

// An image record, with the graphic that was last downloaded under its name.
struct PrintedImage {
  std::string designator;
  Picture picture;
  int column;  // of the bottom left corner, in hundredths of an inch
  int row;
};

// The images that spooled bytes print. Throws for one that is not in the printer's memory.
std::vector<PrintedImage> DecodePrintedImages(std::string_view dpl, HexForm hex = HexForm::New);

// The picture with each row filled up to whole bytes.
Picture PaddedToBytes(Picture picture);

}  // namespace kestrun
