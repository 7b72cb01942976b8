#include "driver/core/dpl/model/extmodel.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "settings/printer/PrinterRegistry.h"

namespace kestrun {
namespace {

template <typename Key, size_t N>
constexpr bool IsInOrder(const Key (&keys)[N]) {
  for (size_t i = 0; i < N; ++i) {
    if (static_cast<size_t>(keys[i].id) != i) return false;
  }
  return true;
}
static_assert(IsInOrder(kDplFeatureKeys) && IsInOrder(kDplNumberKeys) && IsInOrder(kDplTextKeys));

enum class LineBreak : uint16_t { CarriageReturn = 1, None = 2 };

bool Mentions(std::string_view text, std::string_view word) {
  return StringFindNoCase(text, word) != kNotFound;
}

void ApplyControlCodeSet(ControlCodes& codes, ControlCodeSet set) {
  const auto use = [&codes](char soh, char stx, char count) {
    codes.soh = soh;
    codes.stx = stx;
    codes.count = count;
  };
  switch (set) {
    case ControlCodeSet::Standard: return;
    case ControlCodeSet::Alternate: return use('^', '~', '@');
    case ControlCodeSet::Alternate2:
      codes.line_end = codes.data_terminator = "|";
      return use('^', '~', '@');
    case ControlCodeSet::Alternate3: return use('^', '#', '@');
    case ControlCodeSet::Alternate4: return use('~', '@', '^');
    case ControlCodeSet::Alternate5: return use('$', '^', '%');
  }
}

}  // namespace

bool extmodel::Has(DplFeature feature) const {
  const auto index = static_cast<size_t>(feature);
  if (!features_[index]) {
    const auto& key = kDplFeatureKeys[index];
    const bool ruled_out =
        feature == DplFeature::SohShutdown && GetCompanyName().EqualsNoCase("MAX");
    features_[index] = !ruled_out && GetBool(key.section, key.name, key.fallback);
  }
  return *features_[index];
}

int32_t extmodel::GetNumber(DplNumber number) const {
  const auto index = static_cast<size_t>(number);
  const auto& key = kDplNumberKeys[index];
  if (!numbers_[index]) numbers_[index] = GetInt(key.section, key.name, key.fallback);
  return *numbers_[index];
}

const std::string& extmodel::GetText(DplText text) const {
  const auto index = static_cast<size_t>(text);
  const auto& key = kDplTextKeys[index];
  if (!texts_[index])
    texts_[index].emplace(GetString(key.section, key.name, key.fallback).Narrow());
  return *texts_[index];
}

bool extmodel::IsDatamaxClassIn(std::string_view classes) const {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::string_view own = GetText(DplText::Class);
  own.remove_prefix(std::min(own.find_first_not_of(kBlanks), own.size()));
  own.remove_suffix(own.size() - (own.find_last_not_of(kBlanks) + 1));
  if (own.empty()) return false;
  for (size_t end = classes.find(','); end != std::string_view::npos; end = classes.find(',')) {
    if (classes.substr(0, end) == own) return true;
    classes.remove_prefix(end + 1);
  }
  return classes == own;
}

int32_t extmodel::GetMaxBarWidth() const {
  constexpr int32_t kFineResolution = 400;
  constexpr int32_t kWidestBar = 24;
  constexpr int32_t kWidestFineBar = 61;
  const bool fine = GetResolutionY() >= kFineResolution && (IsCitizen() || IsDatamaxClassIn("I,W"));
  return fine ? kWidestFineBar : kWidestBar;
}

bool extmodel::MentionsControlCodes(std::string_view name) const {
  return Mentions(GetText(DplText::ControlCodes), name);
}

bool extmodel::AllowsControlCodes(ControlCodeSet set) const {
  switch (set) {
    case ControlCodeSet::Standard: return true;
    case ControlCodeSet::Alternate: return AllowsAlternate();
    case ControlCodeSet::Alternate2: return AllowsAlternate2();
    case ControlCodeSet::Alternate3: return AllowsAlternate3();
    case ControlCodeSet::Alternate4: return AllowsAlternate4();
    case ControlCodeSet::Alternate5: return AllowsAlternate5();
  }
  return false;
}

ControlCodes extmodel::GetControlCodes() const {
  const PrinterRegistry& registry = GetPrinterRegistry();
  const auto set = static_cast<ControlCodeSet>(registry.GetWord(ControlCodes::kSetSetting, 0));
  const LineBreak line_break =
      IsSNBCBPLA() ? LineBreak::CarriageReturn
                   : static_cast<LineBreak>(registry.GetWord("Settings:Line Break", 0));

  ControlCodes codes = GetDefaultControlCodes();
  if (line_break == LineBreak::CarriageReturn) codes.line_end = "\r";
  if (line_break == LineBreak::None) codes.line_end = "";
  if (set == ControlCodeSet::Alternate || !IsArgoxPPLA()) ApplyControlCodeSet(codes, set);
  return codes;
}

Flags<EncodingBit> extmodel::GetGraphicsEncodings() const {
  constexpr std::pair<std::string_view, EncodingBit> kNames[] = {{"pcx", EncodingBit::Pcx},
                                                                 {"hex", EncodingBit::Hex},
                                                                 {"rle2", EncodingBit::Rle2},
                                                                 {"rlex", EncodingBit::Rlex}};
  Flags<EncodingBit> encodings;
  for (const auto& [name, bit] : kNames)
    encodings.Set(bit, Mentions(GetText(DplText::GraphicsEncoding), name));
  return encodings.IsEmpty() ? EncodingBit::Pcx : encodings;
}

int extmodel::CountGraphicsEncodings() const {
  return std::popcount(GetGraphicsEncodings().GetRaw());
}

bool extmodel::UsesNewHexFormat() const {
  const std::string_view format = GetText(DplText::HexFormat);
  return format.empty() || StringCompareNoCase(format, "New") == 0;
}

int extmodel::GetModuleIndex(uint32_t letter) {
  return IsAscii(letter) ? ToIndex(kModuleLetters.find(static_cast<char>(letter))) : kNotFound;
}

const MemoryModules* extmodel::GetMemoryModules() const {
  if (!memory_modules_) memory_modules_ = ReadMemoryModules(*this);
  return memory_modules_ ? &*memory_modules_ : nullptr;
}

bool extmodel::HasMediaNotch(std::string_view name) const {
  const OStringArray notches = GetList("Model", "~Media.Notch");
  return std::any_of(notches.begin(), notches.end(),
                     [name](OString notch) { return notch.Trim().EqualsNoCase(name); });
}

OMeasure extmodel::GetDefaultLinerWidth() const {
  return GetCompanyName().EqualsNoCase("Brady") ? OMeasure() : PrinterModel::GetDefaultLinerWidth();
}

// Only applications know what the bits mean.
void extmodel::GetClockCapabilities(ClockCapabilities& capabilities) const {
  if (IsGraphicsOnly() || Has(DplFeature::NoClock)) return;
  capabilities.masks[0] = 0x10F;
  capabilities.masks[1] = 0x2502EA;
  capabilities.masks[2] = IsSNBCBPLA() || IsArgoxPPLA() ? 0x11A : 0x1011A;
}

OString extmodel::GetSetClockCommand(const SYSTEMTIME& time) const {
  if (IsGraphicsOnly()) return {};
  const ControlCodes codes = GetControlCodes();
  OString command = OString(codes.stx) + (IsSNBCBPLA() ? 'B' : 'A');
  const std::pair<int32_t, int> numbers[] = {{time.wDayOfWeek, 1}, {time.wMonth, 2},
                                             {time.wDay, 2},       {time.wYear, 4},
                                             {time.wHour, 2},      {time.wMinute, 2}};
  for (const auto& [value, width] : numbers) command += OString::FromIntZeroPadded(value, width);
  return command + "000" + codes.line_end;
}

}  // namespace kestrun
