#pragma once

#include <vector>

#include "fonts/installed/AliasFont.h"

namespace kestrun {

class PrinterModel;

// The aliases and then the substitutions in the settings of one printer. Names are compared without
// regard to case. What it hands out lives until the next Load.
class AliasFontList {
 public:
  static const char* GetRegistryPath(AliasFont::Kind kind);

  // False when the registry mutex could not be had, so that entries may be missing.
  bool Load(const PrinterModel& model);
  void DeleteAll() { fonts_.clear(); }

  std::vector<const AliasFont*> FindAliasesForTarget(const OString& target_name) const;
  // The first entry with the request's face name as its source and the request's style, or null.
  const AliasFont* FindForLogFont(const LOGFONTW& request) const;
  bool ContainsSourceName(const OString& name) const;

 private:
  bool LoadSection(const PrinterModel& model, AliasFont::Kind kind);

  std::vector<AliasFont> fonts_;
};

}  // namespace kestrun
