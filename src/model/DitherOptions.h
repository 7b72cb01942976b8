#pragma once

#include <cstdint>

namespace kestrun {

// How a job's colours become dots. The numbers are those stored in the DEVMODE.
enum class DitherMethod : uint32_t {
  Threshold = 0,
  Bayer = 1,
  Clustered = 2,
  Screen = 3,
  ErrorDiffusion = 4,
  ColorOutput = 5,
};

// The dithering methods that a model allows, and the one it falls back to.
struct DitherOptions {
  bool IsAllowed(DitherMethod method) const {
    const auto number = static_cast<uint32_t>(method);
    return number < kMethodCount && allowed[number];
  }
  DitherMethod GetDefaultMethod() const { return default_method; }

  static constexpr uint32_t kMethodCount = 6;

  bool allowed[kMethodCount] = {true, true, true, true, true, false};  // By method number.
  DitherMethod default_method = DitherMethod::Clustered;
};

}  // namespace kestrun
