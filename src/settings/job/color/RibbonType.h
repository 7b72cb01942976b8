#pragma once

#include <vector>

#include "foundation/text/OStringArray.h"

namespace kestrun {

// Dye ribbons are numbered from 0, monochrome ribbons from 256 and special media from 512.
enum class RibbonCode : int32_t {
  Unknown = -1,

  KdO = 0,
  YMC,
  YMCK,
  YMCKK,
  YMCKO,
  YMCKO_Half,
  YMCKOK,
  YMCUvK,
  YMCKI,
  YMCKKI,
  YMCKH,
  YMCUvKO,
  YMCUvKOK = 13,

  Monochrome = 256,
  K,
  KO,
  MonoWhite,
  MonoRed,
  MonoBlue,
  MonoGreen,
  MonoGold,
  MonoSilver,
  MonoBlackWax,
  Kp,

  ScratchOff = 512,
  HologramFullBitmap,
  HologramBWBitmap,
  DirectlyOnThermalCard,
  DirectlyOnThermalLabelCard,
};

// The ribbon names of the model database, which match whatever their case.
class RibbonType {
 public:
  static RibbonCode FromName(const OString& name);
  // Leaves out the names that are unknown.
  static std::vector<RibbonCode> ParseList(const OStringArray& names);
  // The same into `codes`, which is emptied first.
  static void AppendCodes(std::vector<RibbonCode>& codes, const OStringArray& names);
  static bool ListContains(const std::vector<RibbonCode>& codes, RibbonCode code);
};

}  // namespace kestrun
