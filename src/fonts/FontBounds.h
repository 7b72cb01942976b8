// The bounds on numbers from outside that drive the font layer's work. Sound data stays far below
// each; past one the value counts as damaged, is refused and logged, and the job goes on.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrun {

// Items of "Scalable: Percentages". Each offers every scalable font, and every alias of one, once
// more in each style; a settings page offers a handful, and a list in steps of 5 % from 50 % to
// 150 % has 21. With 100 aliases, four scalable fonts at this many build their list in about
// 35 ms and 18 MB.
inline constexpr size_t kMaxFontPercentages = 64;

// Records of one printer's font list, its other sizes of bitmap fonts included. Each setting that
// multiplies the fonts has a bound of its own, but their products reach hundreds of thousands.
// TODO figures
inline constexpr size_t kMaxFontListRecords = 8192;

// Sub-keys of one kind of stored font (data fonts, optional fonts, substitutions). The
// configuration tools store a few dozen; a thousand are read in well under 100 ms.
inline constexpr size_t kMaxStoredFontsOfAKind = 1000;

// Sub-keys of "Alias Fonts". Each copies every size and style of its target, percentages
// included: each costs what the percentages' bound allows one scalable font.
inline constexpr size_t kMaxAliasFonts = 100;

// "Downloaded Font Total". A printer's memory modules hold tens of fonts; a thousand are read in
// about 50 ms and take about a megabyte.
inline constexpr uint32_t kMaxDownloadedFonts = 1000;

// One binary value of a stored font. The largest sound ones are the widths of a TrueType font,
// one u16 for each of at most 65536 characters.
inline constexpr size_t kMaxStoredFontValueBytes = 2 * 65536;

// The character sets of a TrueType font in the machine's cache of measurements, one byte each. A
// font has a few of the twenty that Windows knows, and each is offered as a printer font.
inline constexpr size_t kMaxTrueTypeCharsets = 256;

// Significant digits of a decimal value for an RFID tag. A record's 16-bit length carries at most
// 65,534 hexadecimal digits, which is a number of 78,911 decimal ones; converting one at the bound
// takes about 0.2 s, and the work grows with the square of the digits.
inline constexpr size_t kMaxRfidDecimalDigits = 78'911;

}  // namespace kestrun
