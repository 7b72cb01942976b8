/*
 * Translates a stored ribbon number into the panels that each card side gets, by way of one table
 * of uses. Load takes the number from the registry, or the model's default, and Validate replaces
 * it if the model's ribbon list or its duplex support rules it out. The panel queries look the
 * number up again on each call and do not validate it, so an index given to the constructor is
 * used as it is.
 */
#include "settings/job/color/RibbonSettings.h"

#include "model/PrinterModel.h"
#include "settings/job/color/RibbonType.h"
#include "settings/printer/PrinterRegistry.h"

namespace kestrun {
namespace {

// The match is exact and not a minimum: a duplex printer is refused the Simplex use at index 4,
// just as a simplex printer is refused the Duplex use at index 5.
enum class Printers { Any, Simplex, Duplex };

// One way to use a ribbon: on which printers, and the panels that each side of a card gets.
struct RibbonUse {
  RibbonCode code;
  Printers printers;
  // HasPanel searches these strings for a piece of text, so the spelling matters: Y, M and C must
  // stand together in that order, and "Uv" needs its small v. An empty string means that no panel
  // query succeeds for that side.
  std::string_view front;
  std::string_view back;
};

// By the index that is stored.
constexpr RibbonUse kUses[] = {
    {RibbonCode::K, Printers::Any, "K", "K"},                         // 0
    {RibbonCode::KO, Printers::Any, "KO", "KO"},                      // 1
    {RibbonCode::KdO, Printers::Any, "O", "O"},                       // 2
    {RibbonCode::YMC, Printers::Any, "YMC", "YMC"},                   // 3
    {RibbonCode::YMCK, Printers::Simplex, "YMCK", ""},                // 4
    {RibbonCode::YMCK, Printers::Duplex, "YMCK", "YMCK"},             // 5
    {RibbonCode::YMCK, Printers::Duplex, "YMC", "K"},                 // 6
    {RibbonCode::YMCKK, Printers::Duplex, "YMCK", "K"},               // 7
    {RibbonCode::YMCKO, Printers::Simplex, "YMCKO", ""},              // 8
    {RibbonCode::YMCKO, Printers::Duplex, "YMCKO", "YMCKO"},          // 9
    {RibbonCode::YMCKO, Printers::Duplex, "YMCO", "K"},               // 10
    {RibbonCode::YMCKO, Printers::Duplex, "YMC", "KO"},               // 11
    {RibbonCode::YMCKO_Half, Printers::Simplex, "YMCKO", ""},         // 12
    {RibbonCode::YMCKO_Half, Printers::Duplex, "YMCKO", "YMCKO"},     // 13
    {RibbonCode::YMCKO_Half, Printers::Duplex, "YMCO", "K"},          // 14
    {RibbonCode::YMCKO_Half, Printers::Duplex, "YMC", "KO"},          // 15
    {RibbonCode::YMCKOK, Printers::Duplex, "YMCKO", "K"},             // 16
    {RibbonCode::YMCUvK, Printers::Simplex, "YMCKUv", ""},            // 17
    {RibbonCode::YMCUvK, Printers::Duplex, "YMCKUv", "YMCKUv"},       // 18
    {RibbonCode::YMCUvK, Printers::Duplex, "YMCUv", "K"},             // 19
    {RibbonCode::YMCUvK, Printers::Duplex, "YMCUv", "KUv"},           // 20
    {RibbonCode::Monochrome, Printers::Any, "", ""},                  // 21
    {RibbonCode::MonoWhite, Printers::Any, "", ""},                   // 22
    {RibbonCode::MonoRed, Printers::Any, "", ""},                     // 23
    {RibbonCode::MonoBlue, Printers::Any, "", ""},                    // 24
    {RibbonCode::MonoGreen, Printers::Any, "", ""},                   // 25
    {RibbonCode::MonoGold, Printers::Any, "", ""},                    // 26
    {RibbonCode::MonoSilver, Printers::Any, "", ""},                  // 27
    {RibbonCode::MonoBlackWax, Printers::Any, "", ""},                // 28
    {RibbonCode::ScratchOff, Printers::Any, "", ""},                  // 29
    {RibbonCode::HologramFullBitmap, Printers::Any, "", ""},          // 30
    {RibbonCode::HologramBWBitmap, Printers::Any, "", ""},            // 31
    {RibbonCode::DirectlyOnThermalCard, Printers::Any, "", ""},       // 32
    {RibbonCode::DirectlyOnThermalLabelCard, Printers::Any, "", ""},  // 33
    {RibbonCode::YMCKI, Printers::Simplex, "YMCKI", ""},              // 34
    {RibbonCode::YMCKI, Printers::Duplex, "YMCKI", "YMCKI"},          // 35
    {RibbonCode::YMCKI, Printers::Duplex, "YMCI", "K"},               // 36
    {RibbonCode::YMCKI, Printers::Duplex, "YMC", "KI"},               // 37
    {RibbonCode::YMCKKI, Printers::Simplex, "YMCKI", ""},             // 38
    {RibbonCode::YMCKKI, Printers::Duplex, "YMCKI", "K"},             // 39
    {RibbonCode::YMCKKI, Printers::Duplex, "YMCK", "KI"},             // 40
    {RibbonCode::YMCKH, Printers::Simplex, "YMCK", "YMCK"},           // 41
    {RibbonCode::YMCKH, Printers::Duplex, "YMCK", "YMCK"},            // 42
    {RibbonCode::YMCUvKO, Printers::Simplex, "YMCKOUv", "YMCKO"},     // 43
    {RibbonCode::YMCUvKO, Printers::Duplex, "YMCKOUv", "YMCKOUv"},    // 44
    {RibbonCode::YMCUvKO, Printers::Duplex, "YMCOUv", "K"},           // 45
    {RibbonCode::YMCUvKO, Printers::Duplex, "YMCUv", "KO"},           // 46
    {RibbonCode::YMCUvKO, Printers::Duplex, "YMCO", "KUv"},           // 47
    {RibbonCode::YMCUvKO, Printers::Duplex, "YMC", "KOUv"},           // 48
    {RibbonCode::YMCUvKOK, Printers::Simplex, "YMCKOUv", "YMCKO"},    // 49
    {RibbonCode::YMCUvKOK, Printers::Duplex, "YMCKOUv", "K"},         // 50
    {RibbonCode::Kp, Printers::Any, "", ""},                          // 51
};

struct DefaultUse {
  RibbonCode code;
  // Both numbers are positions in kUses. Moving a row there would break them and also change the
  // meaning of numbers already stored, so new uses belong at the end.
  uint32_t simplex_index;
  uint32_t duplex_index;
};

// The ribbons with several uses; every other has just one. These are taken as they stand, even
// where a printer of one side gets a use that is meant for two.
constexpr DefaultUse kDefaultUses[] = {
    {RibbonCode::YMCK, 4, 5},     {RibbonCode::YMCKO, 8, 10},    {RibbonCode::YMCKO_Half, 12, 14},
    {RibbonCode::YMCUvK, 19, 19}, {RibbonCode::YMCKI, 34, 36},   {RibbonCode::YMCKKI, 38, 39},
    {RibbonCode::YMCKH, 0, 0},    {RibbonCode::YMCUvKO, 45, 45}, {RibbonCode::YMCUvKOK, 50, 50},
};

// The index may come straight from the registry, so one past the table gives a use without panels.
// Its Unknown code never appears in a parsed ribbon list, which makes Validate reject it.
RibbonUse UseOf(uint32_t index) {
  return index < std::size(kUses) ? kUses[index]
                                  : RibbonUse{RibbonCode::Unknown, Printers::Any, "", ""};
}

bool HasPanel(uint32_t index, CardSide side, std::string_view panel) {
  const RibbonUse use = UseOf(index);
  // Index 10 has "YMCO" in front and "K" on the back, so "K" is found on the back alone and "O" on
  // the front alone.
  return (side == CardSide::Front ? use.front : use.back).find(panel) != std::string_view::npos;
}

}  // namespace

void RibbonSettings::Load(const PrinterModel& model) {
  // The default is worked out even when a number is stored, because it is passed as the fallback.
  index_ =
      model.GetPrinterRegistry().GetDword("Settings:Ribbons/Ribbon Type", GetDefaultIndex(model));
  Validate(model);
}

void RibbonSettings::Validate(const PrinterModel& model) {
  const RibbonUse use = UseOf(index_);
  const Printers printer = model.SupportsDuplex() ? Printers::Duplex : Printers::Simplex;
  // The printer must have the right number of sides and the model must list the ribbon. Index 5 on
  // a simplex printer fails the first test even if YMCK is listed, and becomes 4 if YMCK is the
  // default ribbon.
  const bool usable = (use.printers == Printers::Any || use.printers == printer) &&
                      RibbonType::ListContains(RibbonType::ParseList(model.GetRibbons()), use.code);
  // The default is not tested in turn, so calling this again may run the same replacement but
  // gives the same index.
  if (!usable) index_ = GetDefaultIndex(model);
}

uint32_t RibbonSettings::GetDefaultIndex(const PrinterModel& model) {
  const RibbonCode code = RibbonType::FromName(model.GetDefaultRibbon());
  // This table has to come first. The plain search below stops at the first row of a ribbon, which
  // for YMCKO is the simplex use 8, where a duplex printer should get 10.
  for (const DefaultUse& use : kDefaultUses) {
    if (use.code == code) return model.SupportsDuplex() ? use.duplex_index : use.simplex_index;
  }
  // Ribbons that reach this loop have a single row, so the first match is the right one whatever
  // the printer's sides.
  for (uint32_t index = 0; index < std::size(kUses); ++index) {
    if (kUses[index].code == code) return index;
  }
  // A default ribbon whose name is not recognised ends here, with the plain black use.
  return 0;
}

// The three colour panels are asked for as one, since the table has no use with just some of them.
bool RibbonSettings::HasColorPanels(CardSide side) const { return HasPanel(index_, side, "YMC"); }
// The strings for KdO hold just "O", so this is false for that ribbon and callers have to ask
// IsKdO as well.
bool RibbonSettings::HasBlackPanel(CardSide side) const { return HasPanel(index_, side, "K"); }
bool RibbonSettings::HasOverlayPanel(CardSide side) const { return HasPanel(index_, side, "O"); }
bool RibbonSettings::HasUVPanel(CardSide side) const { return HasPanel(index_, side, "Uv"); }
bool RibbonSettings::HasInhibitorPanel(CardSide side) const { return HasPanel(index_, side, "I"); }

bool RibbonSettings::IsKdO() const { return UseOf(index_).code == RibbonCode::KdO; }

// This compares code numbers, so it covers K and KO as well as the special media from 512 up, such
// as ScratchOff. KdO is numbered 0 and does not count, nor does an index outside the table, whose
// code is -1.
bool RibbonSettings::IsMonochrome() const { return UseOf(index_).code >= RibbonCode::Monochrome; }

}  // namespace kestrun
