#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "driver/core/dpl/model/ControlCodes.h"
#include "driver/core/dpl/model/DplKeys.h"
#include "driver/core/dpl/model/MemoryModules.h"
#include "model/PrinterModel.h"

namespace kestrun {

enum class EncodingBit : uint16_t { Pcx = 0x1, Hex = 0x2, Rle2 = 0x4, Rlex = 0x8 };

// The model of a DPL printer: the dialect that it speaks, and its optional commands and equipment.
// Each key is read once, as every field of every label asks for some of them.
class extmodel : public PrinterModel {
 public:
  bool Has(DplFeature feature) const;
  int32_t GetNumber(DplNumber number) const;
  const std::string& GetText(DplText text) const;

  // The dialect.

  bool IsArgoxPPLA() const { return Has(DplFeature::ArgoxPPLA); }
  bool IsSNBCBPLA() const { return Has(DplFeature::SnbcBPLA); }
  bool IsCitizen() const { return Has(DplFeature::Citizen); }
  bool IsDatamaxNative() const { return !IsArgoxPPLA() && !IsSNBCBPLA() && !IsCitizen(); }
  bool IsGraphicsOnly() const { return Has(DplFeature::GraphicsOnly); }
  // `classes` is a list such as "I,W".
  bool IsDatamaxClassIn(std::string_view classes) const;
  bool IsDatamaxClassIWS() const { return IsDatamaxClassIn("I,W,S"); }
  bool IsCitizenClassIW() const { return IsCitizen() && IsDatamaxClassIn("I,W"); }
  const std::string& GetEnterLabelCommand() const { return GetText(DplText::EnterLabel); }
  const std::string& GetWidthCommandSyntax() const { return GetText(DplText::WidthCommandSyntax); }
  // In dots.
  int32_t GetMaxBarWidth() const;

  // Control codes.

  // The names are looked for anywhere in the key, so "Alternate3" allows "Alternate" too.
  bool AllowsAlternate() const { return MentionsControlCodes("alternate"); }
  bool AllowsAlternate2() const { return MentionsControlCodes("alternate2"); }
  bool AllowsAlternate3() const { return MentionsControlCodes("alternate3"); }
  bool AllowsAlternate4() const { return MentionsControlCodes("alternate4"); }
  bool AllowsAlternate5() const { return MentionsControlCodes("alternate5"); }
  bool AllowsControlCodes(ControlCodeSet set) const;
  static ControlCodes GetDefaultControlCodes() { return {}; }
  // Those that the queue's settings choose at present.
  ControlCodes GetControlCodes() const;

  // Graphics.

  // Never empty.
  Flags<EncodingBit> GetGraphicsEncodings() const;
  int CountGraphicsEncodings() const;
  bool AllowsPCX() const { return GetGraphicsEncodings().Has(EncodingBit::Pcx); }
  bool AllowsHex() const { return GetGraphicsEncodings().Has(EncodingBit::Hex); }
  bool AllowsRLE2() const { return GetGraphicsEncodings().Has(EncodingBit::Rle2); }
  bool AllowsRLEX() const { return GetGraphicsEncodings().Has(EncodingBit::Rlex); }
  bool UsesNewHexFormat() const;

  // Memory.

  // A printer that cannot delete one object has its module cleared instead.
  bool CanDeleteStoredObjects() const {
    return Has(DplFeature::DeleteFile) || Has(DplFeature::RemoveImage);
  }
  // The place of a module in MemoryModules, or kNotFound.
  static int GetModuleIndex(uint32_t letter);
  // Null when the model lists none.
  const MemoryModules* GetMemoryModules() const;

  // The mechanism.

  bool HasGuillotineCutterSelected() const { return GetCutterType() == CutterType::Guillotine; }
  bool HasMediaNotch(std::string_view name) const;
  bool HasEdgeNotch() const { return HasMediaNotch("Edge"); }
  bool HasCenterNotch() const { return HasMediaNotch("Center"); }
  // The letter of one of the speed keys.
  int8_t GetSpeedLetter(DplText speed) const { return static_cast<int8_t>(GetText(speed)[0]); }
  // Whole speeds lie an even number of letters from this one.
  char GetBaseSpeedLetter() const { return IsSNBCBPLA() ? 'B' : 'A'; }

  OMeasure GetDefaultLinerWidth() const override;
  void GetClockCapabilities(ClockCapabilities& capabilities) const override;
  OString GetSetClockCommand(const SYSTEMTIME& time) const override;

 private:
  bool MentionsControlCodes(std::string_view name) const;

  mutable std::array<std::optional<bool>, std::size(kDplFeatureKeys)> features_;
  mutable std::array<std::optional<int32_t>, std::size(kDplNumberKeys)> numbers_;
  mutable std::array<std::optional<std::string>, std::size(kDplTextKeys)> texts_;
  mutable std::optional<MemoryModules> memory_modules_;
};

// A DPL device is only ever made for a DPL model, so its stream and fields may take that as given.
inline const extmodel& AsDpl(const PrinterModel& model) {
  return static_cast<const extmodel&>(model);
}

}  // namespace kestrun
