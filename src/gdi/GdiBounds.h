#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/DdiConstants.h"

namespace kestrun {

// Bounds on the work that GDI's calls, and so the application's numbers, can ask of the driver.

// Error diffusion works a picture from its bottom left up to the part that shows, so that the
// pieces of a picture drawn in several calls fit together; a larger picture is worked only where
// it shows. That changes no dot of a picture that shows whole. A picture of a four by twelve inch
// label at 600 dots per inch has 17.3 million dots, about half of these, and working a picture at
// the bound takes about 0.2 s.
inline constexpr int64_t kMostDiffusedPictureDots = int64_t{1} << 25;

// The page's surfaces, which GDI has the driver make before anything is drawn, may take as much as
// those of the printer's largest label would at its own resolution with a main surface of this
// format, which is that of colour pages. Any stock that the printer takes, drawn at a resolution no
// finer than its own, stays within it; a DEVMODE that asks for more is drawn at the printer's
// resolution. For the 203 dpi sample, whose labels are up to 4.5 by 99.99 inches, that is 55.7 MB;
// a job that draws one picture over the whole of that label in four bits peaks at 44 MB. Drawing
// costs by the dot rather than by the byte, so a page just within the bound in fewer bits costs
// more: at 1200 dots per inch, one picture over a page of 4.5 by 17.19 inches in four bits peaks
// at 221 MB, and over one of 4.5 by 68.66 inches in one bit at 173 MB.
inline constexpr ULONG kPageBoundFormat = BMF_24BPP;

// Device fonts whose descriptions the process remembers. A printer offers a few hundred, so this
// holds those of ten printers or more; each takes about a kilobyte. Past it the memo starts afresh,
// which costs the next PDEVs the time of describing their fonts again.
inline constexpr size_t kMostRememberedFontDescriptions = 4096;

}  // namespace kestrun
