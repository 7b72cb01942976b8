#pragma once

#include <cstdint>

#include "foundation/containers/Flags.h"
#include "foundation/text/OStringArray.h"

namespace kestrun {

// The ways of printing in which a font group, a symbology or a tag family cannot be used.
enum class RestrictedMethod : uint32_t {
  RealTimeClock = 0x08000000,
  TemplateFile = 0x10000000,
  StaticPage = 0x20000000,
  VariableData = 0x40000000,
  Serialization = 0x80000000,
};

// The methods that a "RestrictedMethods" list names.
Flags<RestrictedMethod> ParseRestrictedMethods(const OStringArray& list, LetterCase letter_case);

}  // namespace kestrun
