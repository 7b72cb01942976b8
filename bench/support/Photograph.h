// The picture of the graphics benchmarks.
#pragma once

#include "bench/support/BenchPrinter.h"
#include "settings/job/color/ColorAdjustment.h"

namespace kestrun {

// A 4 x 6 inch page at 600 dpi, in 24 bits. It is the PPM file that the environment variable
// BENCH_PHOTOGRAPH names, or else one made up of soft shapes in all tones, and some grain.
const standin::Image& GetPhotograph();

// Fails the run unless the page bitmap holds both black and white dots.
void RequirePicture(const SURFOBJ& page);

// Sets how the printer's jobs are dithered.
void UseColorAdjustment(BenchPrinter& printer, const ColorAdjustment& adjustment);
// Makes the printer's jobs dither by error diffusion.
void UseErrorDiffusion(BenchPrinter& printer);

}  // namespace kestrun
