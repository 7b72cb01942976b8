#pragma once

namespace kestrun {

inline constexpr int kPointsPerInch = 72;

}  // namespace kestrun
