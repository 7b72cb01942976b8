#pragma once

#include <cstdint>
#include <string_view>

namespace standin {

// Writes the data fonts that the driver's configuration module leaves in a new queue's registry:
// "Code 128", "Code 39", "EAN-13", "QR Code", "Data Matrix" and "EPC SGTIN-96", each in a sub-key
// of that name. The last takes "FILTER;COMPANY;ITEM;SERIAL".
void InstallSampleDataFonts(std::u16string_view queue_name, int32_t dots_per_inch);
// Leaves the queue's other data fonts.
void RemoveSampleDataFonts(std::u16string_view queue_name);

}  // namespace standin
