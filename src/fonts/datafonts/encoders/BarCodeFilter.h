// Makes a text fit a symbology. Nothing is reported: characters are dropped, cut off or added.
#pragma once

#include <string>
#include <string_view>

#include "fonts/datafonts/records/UT2DBarCodeData.h"
#include "fonts/datafonts/records/UTBarCodeData.h"

namespace kestrun {

// What decides the characters and lengths that a bar code takes.
struct BarCodeDataRules {
  BarCodeSymbology symbology = {};
  Code128Mode code128_mode = Code128Mode::Auto;
  DataBarType databar_type = {};
  bool check_digit = false;
  bool long_planet = false;    // the printer has the 14-digit form
  uint16_t add_on_digits = 0;  // 0, 2 or 5
};

// Symbologies of capitals only get lower-case letters converted.
std::string RemoveInvalidCharacters(std::string_view text, const BarCodeDataRules& rules);

// Cuts the text to the longest length allowed, and pads it with leading zeros to the shortest.
std::string AdjustDataLength(std::string text, const BarCodeDataRules& rules);

// The digits of a UPC or EAN symbol without check digit and add-on; 0 for other symbologies.
size_t GetUpcEanBaseLength(BarCodeSymbology symbology);

// The add-on that `length` digits get from a font's setting: 0, 2 or 5.
uint16_t ChooseAddOnDigits(BarCodeSymbology symbology, uint16_t setting, size_t length);

}  // namespace kestrun
