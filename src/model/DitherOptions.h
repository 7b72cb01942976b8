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
  bool IsMethod0Allowed() const { return IsAllowed(DitherMethod::Threshold); }
  bool IsMethod1Allowed() const { return IsAllowed(DitherMethod::Bayer); }
  bool IsMethod2Allowed() const { return IsAllowed(DitherMethod::Clustered); }
  bool IsMethod3Allowed() const { return IsAllowed(DitherMethod::Screen); }
  bool IsMethod4Allowed() const { return IsAllowed(DitherMethod::ErrorDiffusion); }
  bool IsMethod5Allowed() const { return IsAllowed(DitherMethod::ColorOutput); }
  DitherMethod GetDefaultMethod() const { return default_method; }

  static constexpr uint32_t kMethodCount = 6;

  bool allowed[kMethodCount] = {true, true, true, true, true, false};  // By method number.
  DitherMethod default_method = DitherMethod::Clustered;
};

}  // namespace kestrun
