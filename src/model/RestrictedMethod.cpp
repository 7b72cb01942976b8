#include "model/RestrictedMethod.h"

#include "model/database/NamedValue.h"

namespace kestrun {

Flags<RestrictedMethod> ParseRestrictedMethods(const OStringArray& list, LetterCase letter_case) {
  static constexpr NamedValue<RestrictedMethod> kMethods[] = {
      {"Serialization", RestrictedMethod::Serialization},
      {"VariableData", RestrictedMethod::VariableData},
      {"StaticPage", RestrictedMethod::StaticPage},
      {"TemplateFile", RestrictedMethod::TemplateFile},
      {"RTC", RestrictedMethod::RealTimeClock},
  };
  return FlagsOfList(list, kMethods, letter_case);
}

}  // namespace kestrun
