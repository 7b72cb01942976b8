// The bounds on numbers from outside that drive the font layer's work. Sound data stays far below
// each; past one the value counts as damaged, is refused and logged, and the job goes on.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrun {

// Items of "Scalable: Percentages". Each offers every scalable font once more in each style; a
// settings page offers a handful, and 100 keep the font list to a few thousand records.
inline constexpr size_t kMaxFontPercentages = 100;

// Sub-keys of one kind of stored font (data fonts, optional fonts, aliases, substitutions). The
// configuration tools store a few dozen; each alias copies every variant of its target.
inline constexpr size_t kMaxStoredFontsOfAKind = 1000;

// "Downloaded Font Total". A printer's memory modules hold tens of fonts; a thousand are read in
// about 50 ms and take about a megabyte.
inline constexpr uint32_t kMaxDownloadedFonts = 1000;

// One binary value of a stored font. The largest sound ones are the widths of a TrueType font,
// one u16 for each of at most 65536 characters.
inline constexpr size_t kMaxStoredFontValueBytes = 2 * 65536;

// The character sets of a TrueType font in the machine's cache of measurements, one byte each. A
// font has a few of the twenty that Windows knows, and each is offered as a printer font.
inline constexpr size_t kMaxTrueTypeCharsets = 256;

}  // namespace kestrun
