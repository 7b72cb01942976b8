#pragma once

#include <vector>

#include "foundation/text/OString.h"
#include "platform/Gdi.h"

namespace kestrun {

class PrinterModel;

// A second name for a printer font (an alias), or a screen font that is to be printed in a printer
// font (a substitution). The target is the printer font in both cases.
struct AliasFont {
  enum class Kind { Alias, Substitution };

  bool IsAlias() const { return kind == Kind::Alias; }
  bool IsEnumeratedAsScalable() const { return enumeration_method == 1; }

  OString source_name;
  OString target_name;
  Kind kind = Kind::Substitution;
  float scale_x = 1.0F;
  float scale_y = 1.0F;

  // Read for aliases only.
  uint16_t enumeration_method = 0;
  float nominal_width = 1.0F;

  // Read for substitutions only.
  OString key_name;
  uint16_t weight = FW_NORMAL;
  uint8_t italic = 0;
};

// The aliases and then the substitutions in the settings of one printer. Names are compared without
// regard to case. What it hands out lives until the next Load.
class AliasFontList {
 public:
  void Load(const PrinterModel& model);

  std::vector<const AliasFont*> FindAliasesForTarget(const OString& target_name) const;
  // The first entry with the request's face name as its source and the request's style, or null.
  const AliasFont* FindForLogFont(const LOGFONTW& request) const;
  bool ContainsSourceName(const OString& name) const;

 private:
  void LoadSection(const PrinterModel& model, AliasFont::Kind kind);

  std::vector<AliasFont> fonts_;
};

}  // namespace kestrun
