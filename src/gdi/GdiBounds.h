#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrun {

// Bounds on the work that GDI's calls, and so the application's numbers, can ask of the driver.

// Error diffusion works a picture from its bottom left up to the part that shows, so that the
// pieces of a picture drawn in several calls fit together; a larger picture is worked only where
// it shows. That changes no dot of a picture that shows whole. A picture of a four by twelve inch
// label at 600 dots per inch has 17.3 million dots, about half of these, and working a picture at
// the bound takes about 0.2 s.
inline constexpr int64_t kMostDiffusedPictureDots = int64_t{1} << 25;

// Device fonts whose descriptions the process remembers. A printer offers a few hundred, so this
// holds those of ten printers or more; each takes about a kilobyte. Past it the memo starts afresh,
// which costs the next PDEVs the time of describing their fonts again.
inline constexpr size_t kMostRememberedFontDescriptions = 4096;

}  // namespace kestrun
