#pragma once

#include "foundation/containers/Flags.h"
#include "foundation/text/OStringArray.h"
#include "model/RestrictedMethod.h"

namespace kestrun {

// A group of printer fonts that a model has or lacks as a whole.
struct FontGroupInfo {
  OStringArray fonts;  // The names of their metrics in the model archives.
  bool scale_to_resolution = false;
  OString encoding_class;
  Flags<RestrictedMethod> restricted_methods;
  OString vertical_font;
};

}  // namespace kestrun
