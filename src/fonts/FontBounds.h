// The bounds on numbers from outside that drive the font layer's work, and on what the layer keeps
// for the process. Sound data stays far below the first kind; past one the value counts as
// damaged, is refused and logged, and the job goes on. The figures are those of a label printed
// through labelprint on the development machine (release build): what the values add to the cost
// of the label alone, beyond what storing them in the registry costs.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kestrun {

// Items of "Scalable: Percentages". Each offers every scalable font, and every alias of one, once
// more in each style; a settings page offers a handful, and a list in steps of 5 % from 50 % to
// 150 % has 21. The sample printer's scalable font at this many adds under 10 ms and 1 MB; with
// the most aliases the product passes the bound on the font list.
inline constexpr size_t kMaxFontPercentages = 64;

// Records of one printer's font list, the other sizes of its bitmap fonts included. The sample
// printers list 126, and 210 with 21 percentages. Each setting that multiplies the fonts has a
// bound of its own, but their products reach hundreds of thousands; this bounds what is made of
// them. A list cut at the bound from 64 percentages and 100 aliases adds 0.05 s and 20 MB, and
// 0.31 s and 51 MB to a context with 20 ResetDCs (most of it the process's copies of the cached
// list, from the first ResetDC on); one cut from 1,000 optional fonts of 256 character sets adds
// 0.13 s and 13 MB.
inline constexpr size_t kMaxFontListRecords = 8192;

// Sub-keys of one kind of stored font (data fonts, optional fonts, substitutions). The
// configuration tools store a few dozen. A thousand optional fonts, which a context reads twice,
// add 0.09 s and 2.3 MB; a thousand substitutions 0.05 s and 2 MB, a thousand data fonts 0.02 s
// and 3.7 MB. Past the bound only their count is asked.
inline constexpr size_t kMaxStoredFontsOfAKind = 1000;

// Sub-keys of "Alias Fonts". Each copies every size and style of its target, percentages
// included; a hundred aliases of the sample's scalable font add 0.02 s and 3.3 MB.
inline constexpr size_t kMaxAliasFonts = 100;

// "Downloaded Font Total". A printer's memory modules hold tens of fonts; a thousand are read in
// about 40 ms and take about 2 MB.
inline constexpr uint32_t kMaxDownloadedFonts = 1000;

// One binary value of a stored font. The largest sound ones are the widths of a TrueType font,
// one u16 for each of at most 65536 characters; one at the bound is read in about 0.2 ms and
// 0.4 MB, once for all the printer fonts that its screen font measures.
inline constexpr size_t kMaxStoredFontValueBytes = 2 * 65536;

// The character sets of a TrueType font in the machine's cache of measurements, one byte each. A
// font has a few of the twenty that Windows knows, and each is offered as a printer font: 256 of
// them add about 15 ms and 4 MB.
inline constexpr size_t kMaxTrueTypeCharsets = 256;

// The font lists that the process keeps decoded, in bytes as the memo counts them. A sample
// printer's lists take 137 KB, the 40 KB of their bytes included, and count as 117 KB, so this
// holds those of 35 printers. A list near the bound on records may count for more than this, and is
// then kept alone while it is the one read last. A PDEV of a printer beyond it decodes the bytes
// again, which costs about 0.2 ms.
inline constexpr size_t kMostRememberedFontListBytes = 4 * 1024 * 1024;

// Significant digits of a decimal value for an RFID tag. A record's 16-bit length carries at most
// 65,534 hexadecimal digits, which is a number of 78,911 decimal ones; converting one at the bound
// takes about 0.23 s, and the work grows with the square of the digits.
inline constexpr size_t kMaxRfidDecimalDigits = 78'911;

}  // namespace kestrun
