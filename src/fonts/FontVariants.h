// The variants of a printer font that are offered beside it.
#pragma once

#include <vector>

#include "fonts/metrics/FontMetrics.h"

namespace kestrun {

struct FontSettings;

// The font itself, and then its magnified, condensed and expanded forms.
std::vector<FontMetrics> MakeSizeVariants(const FontMetrics& base, const FontSettings& settings);
// The font itself, and then every combination of the styles that the printer can derive from it.
std::vector<FontMetrics> MakeStyleVariants(const FontMetrics& base, bool vertical);

}  // namespace kestrun
