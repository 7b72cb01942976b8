/*
 * Builds a DEVMODE and its driver extra in one stretch of memory and merges a caller's DEVMODE
 * into it. The constructor fills the public fields, makes room for the extra and then writes the
 * private block. The setters for the extra end in SetPrivateBytes(), which checks them against
 * dmDriverExtra, so that field has to be right first.
 */
#include "standin/spooler/Devmode.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace standin {
namespace {

constexpr WORD kDriverVersion = 0x0100;
constexpr size_t kTrailerSize = 8;
constexpr size_t kDriverExtraSize = Devmode::kPrivateBlockSize + kTrailerSize;

// A public field, and the values that make sense in it.
struct Field {
  DWORD bit;
  SHORT DEVMODEW::*member;
  SHORT minimum = 1;
  SHORT maximum = INT16_MAX;
};

constexpr Field kFields[] = {
    {DM_ORIENTATION, &DEVMODEW::dmOrientation, DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE},
    {DM_PAPERSIZE, &DEVMODEW::dmPaperSize},
    {DM_PAPERLENGTH, &DEVMODEW::dmPaperLength},
    {DM_PAPERWIDTH, &DEVMODEW::dmPaperWidth},
    {DM_COPIES, &DEVMODEW::dmCopies},
    {DM_DEFAULTSOURCE, &DEVMODEW::dmDefaultSource},
    {DM_PRINTQUALITY, &DEVMODEW::dmPrintQuality},
    {DM_COLOR, &DEVMODEW::dmColor, DMCOLOR_MONOCHROME, DMCOLOR_COLOR},
    {DM_DUPLEX, &DEVMODEW::dmDuplex, DMDUP_SIMPLEX, DMDUP_HORIZONTAL},
    {DM_YRESOLUTION, &DEVMODEW::dmYResolution},
    {DM_COLLATE, &DEVMODEW::dmCollate, 0, 1},
};

void FillPrivateBlock(Devmode& devmode) {
  devmode.SetPrivate<uint32_t>(1028, 0x10);  // shapes become printer objects, however small

  devmode.SetPrivate<int16_t>(1036, 2);  // clustered dithering
  devmode.SetPrivate<int16_t>(1048, 2);  // an 8 x 8 Bayer matrix, were it chosen
  devmode.SetPrivate<int16_t>(1050, 2);  // clusters of 6 x 6 dots

  devmode.SetPrivateText(1060, "GGG");         // print, feed and slew speeds; no backup speed
  devmode.SetPrivate<uint8_t>(1067, 1);        // a cutter would cut after every label
  devmode.SetPrivate<uint32_t>(1084, 1);       // labels between cuts
  devmode.SetPrivate<uint32_t>(1088, 10);      // heat
  devmode.SetPrivate<uint16_t>(1092, 0x07A0);  // gap sensor, no legacy cut kind, send the heat
  devmode.SetPrivate<uint16_t>(1094, 0x0007);  // no legacy media mode
  devmode.SetPrivate<uint32_t>(1112, 3175);    // a gap of 1/8 inch

  // The trailer: the text and its NUL take offsets 1124 to 1127, and the last two bytes, at 1130,
  // hold the size of the whole extra, 1132.
  devmode.SetPrivateText(Devmode::kPrivateBlockSize, "qvq");
  devmode.SetPrivate<uint16_t>(kDriverExtraSize - sizeof(uint16_t), kDriverExtraSize);
}

}  // namespace

Devmode::Devmode(int16_t dots_per_inch) : records_(1) {
  DEVMODEW& fields = records_.front();
  fields.dmSpecVersion = DM_SPECVERSION;
  fields.dmDriverVersion = kDriverVersion;
  fields.dmSize = sizeof fields;
  fields.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES |
                    DM_PRINTQUALITY | DM_COLOR | DM_DUPLEX | DM_YRESOLUTION;
  fields.dmOrientation = DMORIENT_PORTRAIT;
  fields.dmPaperSize = DMPAPER_USER;
  // In tenths of a millimetre: 4 inches are 1016, and 6 are 1524.
  fields.dmPaperWidth = 4 * 254;
  fields.dmPaperLength = 6 * 254;
  fields.dmCopies = 1;
  fields.dmPrintQuality = dots_per_inch;
  fields.dmYResolution = dots_per_inch;
  fields.dmColor = DMCOLOR_MONOCHROME;
  fields.dmDuplex = DMDUP_SIMPLEX;
  // Has to come before FillPrivateBlock(), whose writes throw while the extra has no room; bytes
  // it leaves alone stay zero.
  SetDriverExtra(std::vector<uint8_t>(kDriverExtraSize));
  FillPrivateBlock(*this);
}

std::span<const uint8_t> Devmode::Bytes() const {
  return {reinterpret_cast<const uint8_t*>(Get()), size_t{Get()->dmSize} + Get()->dmDriverExtra};
}

std::span<uint8_t> Devmode::DriverExtra() {
  return {reinterpret_cast<uint8_t*>(Get()) + Get()->dmSize, Get()->dmDriverExtra};
}

void Devmode::SetDriverExtra(std::span<const uint8_t> bytes) {
  const std::vector<uint8_t> copy(bytes.begin(), bytes.end());  // They may be our own.
  // One record for the public part, one for each whole record's worth of extra and one for the
  // remainder. This may move the records, so pointers and spans taken earlier are no longer valid.
  records_.resize(2 + copy.size() / sizeof(DEVMODEW));
  // SetPrivateBytes() measures against this size, so it is set first.
  Get()->dmDriverExtra = static_cast<WORD>(copy.size());
  SetPrivateBytes(0, copy);
}

void Devmode::SetPrivateBytes(size_t offset, std::span<const uint8_t> bytes) {
  const std::span<uint8_t> extra = DriverExtra();
  // Subtracting, not adding, keeps a huge offset or size from overflowing. Of 1132 bytes, offset
  // 1130 takes 2 bytes but not 3.
  if (offset > extra.size() || bytes.size() > extra.size() - offset) {
    throw std::out_of_range("beyond the end of the private block");
  }
  std::copy(bytes.begin(), bytes.end(), extra.subspan(offset).begin());
}

void Devmode::SetPrivateText(size_t offset, std::string_view text) {
  SetPrivateBytes(offset, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  SetPrivate<char>(offset + text.size(), '\0');
}

void Devmode::Merge(const DEVMODEW& input) {
  DEVMODEW& own = *Get();
  for (const Field& field : kFields) {
    const SHORT value = input.*field.member;
    // A value out of range leaves both the own value and its bit as they were: a dmCopies of 0 is
    // passed over.
    if (!(input.dmFields & field.bit) || value < field.minimum || value > field.maximum) continue;
    own.*field.member = value;
    own.dmFields |= field.bit;
  }
  if (input.dmFields & DM_FORMNAME) {
    std::memcpy(own.dmFormName, input.dmFormName, sizeof own.dmFormName);
    own.dmFields |= DM_FORMNAME;
    // A form given by name without a paper size takes over from the size held so far, which is
    // unmarked but not erased.
    if (!(input.dmFields & DM_PAPERSIZE)) own.dmFields &= ~DM_PAPERSIZE;
  }
  if (input.dmDriverVersion == own.dmDriverVersion && input.dmDriverExtra == own.dmDriverExtra) {
    // Comes last, as it may move the records that `own` refers to.
    SetDriverExtra({reinterpret_cast<const uint8_t*>(&input) + input.dmSize, input.dmDriverExtra});
  }
}

}  // namespace standin
