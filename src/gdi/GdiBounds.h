#pragma once

#include <cstdint>

namespace kestrun {

// Bounds on the work that GDI's calls, and so the application's numbers, can ask of the driver.

// Error diffusion works a picture from its bottom left up to the part that shows, so that the
// pieces of a picture drawn in several calls fit together; a larger picture is worked only where
// it shows. That changes no dot of a picture that shows whole. A picture of twice a four by six
// inch label at 600 dots per inch has this many dots, and working one takes about 0.1 s.
inline constexpr int64_t kMostDiffusedPictureDots = int64_t{1} << 24;

}  // namespace kestrun
