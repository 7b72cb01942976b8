/*
 * Reads the driver block that follows the public part of a DEVMODE, and supplies default halftone
 * and colour data when there is none. Both getters go through GetDevmodeDriverBlock, which checks
 * size and signature. They differ in effect: GetDevmodeDriverData leaves the DEVMODE alone, while
 * GetDevmodeColorAdjustment also writes its corrected values back into it.
 */
#include "settings/job/devmode/DevmodeColorBlock.h"

#include "foundation/containers/ByteReader.h"
#include "settings/printer/DevmodeCopy.h"

namespace kestrun {
namespace {

constexpr uint32_t kSignature = 0x4E54444D;
constexpr WORD kUnity = 10000;  // A gamma or a level of 1.0.

constexpr DevmodeDriverData kDefaultData = {
    .unused1 = 2,
    .halftone_pattern_size = 5,
    .unused2 = 0,
    .color_info = {.Red = {6400, 3300, 0},
                   .Green = {3000, 6000, 0},
                   .Blue = {1500, 600, 0},
                   .Cyan = {0, 0, 65534},
                   .Magenta = {0, 0, 0},
                   .Yellow = {0, 0, 0},
                   .AlignmentWhite = {3127, 3290, kUnity},
                   .RedGamma = kUnity,
                   .GreenGamma = kUnity,
                   .BlueGamma = kUnity,
                   .MagentaInCyanDye = 2720,
                   .YellowInCyanDye = 1730,
                   .CyanInMagentaDye = 1720,
                   .YellowInMagentaDye = 1068,
                   .CyanInYellowDye = 320,
                   .MagentaInYellowDye = 210},
};

constexpr COLORADJUSTMENT kDefaultAdjustment = {
    .caSize = sizeof(COLORADJUSTMENT),
    .caFlags = 0,
    .caIlluminantIndex = 0,
    .caRedGamma = kUnity,
    .caGreenGamma = kUnity,
    .caBlueGamma = kUnity,
    .caReferenceBlack = 0,
    .caReferenceWhite = kUnity,
    .caContrast = 0,
    .caBrightness = 0,
    .caColorfulness = 0,
    .caRedGreenTint = 0,
};

// The two flags that Windows defines, CA_NEGATIVE and CA_LOG_FILTER; a larger number has some
// other bit set.
constexpr WORD kKnownFlags = 0x3;

template <typename T>
void ResetOutside(COLORADJUSTMENT& adjustment, T COLORADJUSTMENT::*field, int minimum,
                  int maximum) {
  // A value out of range goes back to its default and not to the nearest limit: a contrast of 150
  // becomes 0, not 100. The limits are int so that the same test serves the unsigned WORD fields
  // and the signed SHORT ones.
  if (adjustment.*field < minimum || adjustment.*field > maximum) {
    adjustment.*field = kDefaultAdjustment.*field;
  }
}

}  // namespace

std::optional<DevmodeDriverBlock> GetDevmodeDriverBlock(const DEVMODEW* devmode) {
  // A driver extra that holds the block and nothing else does not count.
  if (!devmode || devmode->dmDriverExtra <= sizeof(DevmodeDriverBlock)) return std::nullopt;
  // Private driver data begins dmSize bytes into the DEVMODE, so the offset comes from the
  // structure itself and not from sizeof(DEVMODEW).
  const auto block = ByteReader(GetDevmodeBytes(*devmode)).At<DevmodeDriverBlock>(devmode->dmSize);
  return block && block->signature == kSignature ? block : std::nullopt;
}

DevmodeDriverData GetDevmodeDriverData(const DEVMODEW* devmode) {
  const auto block = GetDevmodeDriverBlock(devmode);
  return block ? block->data : kDefaultData;
}

COLORADJUSTMENT GetDevmodeColorAdjustment(DEVMODEW* devmode) {
  auto block = GetDevmodeDriverBlock(devmode);
  if (!block) return kDefaultAdjustment;
  ValidateColorAdjustment(block->color_adjustment);
  // The block is a copy, so the corrections reach the DEVMODE only through this store. It is
  // written back whole, even if nothing changed.
  StoreBytes(GetDevmodeBytes(*devmode), devmode->dmSize, BytesOf(*block));
  return block->color_adjustment;
}

void ValidateColorAdjustment(COLORADJUSTMENT& adjustment) {
  using Record = COLORADJUSTMENT;
  // A wrong size or an unknown flag casts doubt on the whole record, so all of it is replaced.
  // Past this point each field is judged alone and good ones survive.
  if (adjustment.caSize != sizeof(Record) || adjustment.caFlags > kKnownFlags) {
    adjustment = kDefaultAdjustment;
    return;
  }
  ResetOutside(adjustment, &Record::caIlluminantIndex, 0, 8);
  for (const auto gamma : {&Record::caRedGamma, &Record::caGreenGamma, &Record::caBlueGamma}) {
    ResetOutside(adjustment, gamma, 1344, 65000);
  }
  ResetOutside(adjustment, &Record::caReferenceBlack, 0, 4000);
  // Black ends at 4000 and white starts at 6000, so after both checks the black reference lies
  // below the white one.
  ResetOutside(adjustment, &Record::caReferenceWhite, 6000, kUnity);
  for (const auto percentage : {&Record::caContrast, &Record::caBrightness, &Record::caColorfulness,
                                &Record::caRedGreenTint}) {
    ResetOutside(adjustment, percentage, -100, 100);
  }
}

}  // namespace kestrun
