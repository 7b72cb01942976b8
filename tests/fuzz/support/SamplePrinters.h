// The sample printers, for a fuzzer to choose among.
#pragma once

#include <string_view>

namespace kestrun::fuzz {

inline constexpr std::u16string_view kSamplePrinters[] = {
    u"Sample DPL 203",  u"Sample DPL 300",  u"Sample DPL 600",
    u"Sample PPLA 203", u"Sample BPLA 203", u"Sample Citizen 203",
};

}  // namespace kestrun::fuzz
