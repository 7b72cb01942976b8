/*
 * Reads a printer's aliases and substitutions from its registry settings into one list and
 * searches it from the front. Load puts the aliases first, and FindForLogFont depends on that
 * order. The answers point into the list, so loading again or clearing it invalidates them.
 */
#include "fonts/installed/AliasFontList.h"

#include <algorithm>

#include "fonts/FixedPoint.h"
#include "fonts/FontBounds.h"
#include "fonts/StoredFonts.h"

namespace kestrun {
namespace {

// Scales are stored as fixed-point numbers. An absent one reads as 1.0, which changes nothing.
float ReadScale(const ORegistry& key, const char* name) {
  return FixedToFloat(key.GetDword(name, kFixedOne));
}

}  // namespace

const char* AliasFontList::GetRegistryPath(AliasFont::Kind kind) {
  return kind == AliasFont::Kind::Alias ? "DATA:Alias Fonts" : "DATA:Font Substitutions";
}

bool AliasFontList::Load(const PrinterModel& model) {
  DeleteAll();
  // If the aliases cannot be read, the substitutions are not tried.
  return LoadSection(model, AliasFont::Kind::Alias) &&
         LoadSection(model, AliasFont::Kind::Substitution);
}

bool AliasFontList::LoadSection(const PrinterModel& model, AliasFont::Kind kind) {
  const auto read = [&](const ORegistry& key, const OString& key_name) {
    AliasFont font;
    font.SetSourceName(key.GetString("Source Name"));
    font.SetTargetName(key.GetString("Target Name"));
    // An entry needs both names to be of use; one without them is skipped, and the reading goes
    // on.
    if (font.GetSourceName().IsEmpty() || font.GetTargetName().IsEmpty()) return;
    // Must precede the IsAlias test below, as a new entry starts out as a substitution.
    font.SetKind(kind);
    font.SetScaleX(ReadScale(key, "Scale X"));
    font.SetScaleY(ReadScale(key, "Scale Y"));
    if (font.IsAlias()) {
      font.SetEnumerationMethod(
          static_cast<AliasFont::EnumerationMethod>(key.GetDword("Enumeration Method", 0)));
      font.SetNominalWidth(ReadScale(key, "Nominal Width"));
    } else {
      font.SetKeyName(key_name);
      font.SetWeight(static_cast<uint16_t>(key.GetDword("Weight", FW_NORMAL)));
      font.SetItalic(key.GetBool("Italic", 0));
    }
    fonts_.push_back(std::move(font));
  };
  const size_t most = kind == AliasFont::Kind::Alias ? kMaxAliasFonts : kMaxStoredFontsOfAKind;
  return ForEachStoredFont(model, GetRegistryPath(kind), read, most);
}

std::vector<const AliasFont*> AliasFontList::FindAliasesForTarget(
    const OString& target_name) const {
  std::vector<const AliasFont*> aliases;
  for (const AliasFont& font : fonts_) {
    // Substitutions can share the target, but they are not further names for it.
    if (font.IsAlias() && font.GetTargetName().EqualsNoCase(target_name)) aliases.push_back(&font);
  }
  return aliases;
}

const AliasFont* AliasFontList::FindForLogFont(const LOGFONTW& request) const {
  // An alias wins over a substitution with the same source name, even over one for exactly the
  // requested style, because aliases stand first and match in any style.
  for (const AliasFont& font : fonts_) {
    if (font.Matches(request)) return &font;
  }
  return nullptr;
}

// Looks at both kinds and disregards the style.
bool AliasFontList::ContainsSourceName(const OString& name) const {
  return std::any_of(fonts_.begin(), fonts_.end(), [&](const AliasFont& font) {
    return font.GetSourceName().EqualsNoCase(name);
  });
}

}  // namespace kestrun
