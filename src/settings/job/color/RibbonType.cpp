/*
 * Turns ribbon names into codes through a fixed table, for single names and for whole lists. A
 * name that is not in the table becomes Unknown when asked for alone and is dropped from a list,
 * so a list can come out shorter than its source, or empty.
 */
#include "settings/job/color/RibbonType.h"

namespace kestrun {
namespace {

struct NamedRibbon {
  const char* name;
  RibbonCode code;
};

// No two names are equal when case is ignored, so the order of the rows does not matter.
constexpr NamedRibbon kRibbons[] = {
    {"KdO", RibbonCode::KdO},
    {"YMC", RibbonCode::YMC},
    {"YMCK", RibbonCode::YMCK},
    {"YMCKK", RibbonCode::YMCKK},
    {"YMCKO", RibbonCode::YMCKO},
    {"YMCKO_Half", RibbonCode::YMCKO_Half},
    {"YMCKOK", RibbonCode::YMCKOK},
    {"YMCUvK", RibbonCode::YMCUvK},
    {"YMCKI", RibbonCode::YMCKI},
    {"YMCKKI", RibbonCode::YMCKKI},
    {"YMCKH", RibbonCode::YMCKH},
    {"YMCUvKO", RibbonCode::YMCUvKO},
    {"YMCUvKOK", RibbonCode::YMCUvKOK},
    {"Monochrome", RibbonCode::Monochrome},
    {"K", RibbonCode::K},
    {"KO", RibbonCode::KO},
    {"MonoWhite", RibbonCode::MonoWhite},
    {"MonoRed", RibbonCode::MonoRed},
    {"MonoBlue", RibbonCode::MonoBlue},
    {"MonoGreen", RibbonCode::MonoGreen},
    {"MonoGold", RibbonCode::MonoGold},
    {"MonoSilver", RibbonCode::MonoSilver},
    {"MonoBlackWax", RibbonCode::MonoBlackWax},
    {"Kp", RibbonCode::Kp},
    {"ScratchOff", RibbonCode::ScratchOff},
    {"HologramFullBitmap", RibbonCode::HologramFullBitmap},
    {"HologramBWBitmap", RibbonCode::HologramBWBitmap},
    {"DirectlyOnThermalCard", RibbonCode::DirectlyOnThermalCard},
    {"DirectlyOnThermalLabelCard", RibbonCode::DirectlyOnThermalLabelCard},
};

}  // namespace

RibbonCode RibbonType::FromName(const OString& name) {
  for (const NamedRibbon& ribbon : kRibbons) {
    // The whole name has to match: "ymck" finds YMCK, but "YMCK " with a trailing space finds
    // nothing.
    if (name.EqualsNoCase(ribbon.name)) return ribbon.code;
  }
  return RibbonCode::Unknown;
}

std::vector<RibbonCode> RibbonType::ParseList(const OStringArray& names) {
  std::vector<RibbonCode> codes;
  AppendCodes(codes, names);
  return codes;
}

void RibbonType::AppendCodes(std::vector<RibbonCode>& codes, const OStringArray& names) {
  codes.clear();
  for (const OString& name : names) {
    // Order and duplicates are kept. Since Unknown is never added, searching a parsed list for
    // Unknown fails, and RibbonSettings relies on that to reject bad indices.
    if (const RibbonCode code = FromName(name); code != RibbonCode::Unknown) codes.push_back(code);
  }
}

bool RibbonType::ListContains(const std::vector<RibbonCode>& codes, RibbonCode code) {
  return std::ranges::find(codes, code) != codes.end();
}

}  // namespace kestrun
