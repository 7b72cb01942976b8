// What single symbologies need done to their data, once it is filtered and of the right length.
#pragma once

#include <string>
#include <string_view>

#include "model/capabilities/BarCodeSymbology.h"

namespace kestrun {

// Spells ASCII in the 43 characters of standard Code 39.
std::string ExpandCode39FullAscii(std::string_view text);

// The ten digits between number system and check digit, from the six of a UPC-E symbol.
std::string ExpandUpcEToUpcA(std::string_view six_digits);

// Puts the check digit of a UPC or EAN symbol behind its base digits and before any add-on.
std::string InsertUpcEanCheckDigit(std::string digits, BarCodeSymbology symbology);

// Completes an SSCC or a GTIN behind its application identifier when just the check digit lacks.
std::string AppendGs1CheckDigit(std::string text);

// Puts the marker of a QR Code input mode ('A', 'B', 'K' or 'N') before the data.
std::string MarkQrCodeMode(std::string data, char mode);

// Completes the data of a MaxiCode in mode 2 or 3 to a carrier message with header, all its fields
// and trailer. Data without any GS may separate its fields by ";".
std::string CompleteCarrierMessage(std::string data);

}  // namespace kestrun
