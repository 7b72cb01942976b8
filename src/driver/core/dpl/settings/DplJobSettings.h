#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/containers/Flags.h"

namespace kestrun {

class PrinterRegistry;
class PrivateDevmode;
class extmodel;

// The cut-by command has four digits.
inline constexpr int32_t kMaximumCutCount = 9999;

// What the printer does with a label that it has printed.
enum class MediaMode : uint8_t {
  None,
  TearOff,
  Cut,
  Rewind,
  PeelWithSensor,  // the next label waits until the present sensor sees this one taken
  PeelWithPause,
  Pause,
  CutPause,
  TearOffWithSensor,
  PartialCut,
  PartialCutPause,
  KeepCurrent,  // the printer is told nothing
};

enum class CutInterval : uint8_t { EveryLabel = 1, EndOfJob, Count, AfterCopies };
enum class GraphicsEncoding : uint8_t { Automatic, Pcx, Rle2, Hex, Rlex };
enum class SensorType { Continuous, Gap, Reflective, EdgeNotch, CenterNotch, None, MultiColumn };
enum class SensorPosition { Unset, Front, Rear };
enum class PrintMethod { Unset, DirectThermal, ThermalTransfer };
enum class DplSpeed { Print, Feed, Slew, Backup };
// Where the label stops for each way of handling it, and how far the print is moved.
enum class DplLength { CutStop, Spare, TearOffStop, LabelOffset, PeelStop, PlainStop, RewindStop };

// The bits of the two flag words, which are read as one. A name with several bits is a number.
enum class DplFlag : uint32_t {
  DoubleBuffer = 0x0000'0001,
  RibbonSaver = 0x0000'0002,
  SensorCode = 0x0000'0078,
  LegacyCutInterval = 0x0000'0380,
  SendHeat = 0x0000'0400,
  GraphicStorage = 0x0000'1800,
  GapOption = 0x0000'6000,

  LegacyMediaMode = 0x0007'0000,
  SensorPosition = 0x0018'0000,
  SpecialRibbon = 0x0020'0000,
  PrintMethod = 0x00C0'0000,
  DoubleHeat = 0x0300'0000,
  KeepPrinterSpeeds = 0x0400'0000,
  NoLengthPerLabel = 0x0800'0000,
};

// The DPL stretch of the private DEVMODE block, as a copy. Any application may have written it, so
// until it is validated its fields can hold any value. Lengths are in micrometres.
struct DplJobSettings {
  static DplJobSettings From(const PrivateDevmode& block);

  // Corrects the block in place to what the model and the installed options allow, and takes back
  // the queue's choices of memory modules and control codes where the model lacks them.
  static void Validate(PrivateDevmode& block, const extmodel& model,
                       const PrinterRegistry& registry, bool allow_zero_count);
  static void ValidateForPage(PrivateDevmode& block, const extmodel& model);
  static void CheckControlCodeSetting(const extmodel& model, const PrinterRegistry& registry);

  bool Has(DplFlag flag) const { return flags.Has(flag); }
  uint32_t GetBits(DplFlag field) const;
  void SetBits(DplFlag field, uint32_t value);

  char GetSpeed(DplSpeed speed) const {
    return static_cast<char>(speeds[static_cast<size_t>(speed)]);
  }
  SensorType GetSensorType() const;
  void SetSensorType(SensorType type);
  SensorPosition GetSensorPosition() const;
  PrintMethod GetPrintMethod() const;
  // From 0 to 3: how long the printer is given to make room before a graphic's download.
  uint32_t GetGraphicStorage() const { return GetBits(DplFlag::GraphicStorage); }
  bool HasGraphicStorage() const { return GetGraphicStorage() != 0; }
  int32_t GetGapLength() const { return gap_length; }
  int32_t GetHundredths(DplLength length) const;

  bool IsCutMode() const;
  bool IsPartialCutMode() const;
  // With a cut count of 0 the labels are issued without their action.
  bool IsCutting() const { return IsCutMode() && cut_count > 0; }
  bool IsPausing() const;

  int8_t speeds[4];  // letters, by DplSpeed
  GraphicsEncoding graphics_encoding;
  uint8_t unused_byte;
  MediaMode media_mode;
  CutInterval cut_interval;
  int32_t spare_length;
  int32_t label_offset;
  int32_t tear_off_stop;
  int32_t cut_stop;
  uint32_t cut_count;
  uint32_t heat;
  Flags<DplFlag> flags;
  uint32_t unused_word;
  int32_t peel_stop;
  int32_t plain_stop;
  int32_t rewind_stop;
  int32_t gap_length;
};
static_assert(sizeof(DplJobSettings) == 56);
static_assert(offsetof(DplJobSettings, media_mode) == 6 &&
              offsetof(DplJobSettings, cut_count) == 24);
static_assert(offsetof(DplJobSettings, flags) == 32 && offsetof(DplJobSettings, peel_stop) == 40);

}  // namespace kestrun
