#include "fonts/installed/AliasFontList.h"

#include <algorithm>

#include "fonts/FaceName.h"
#include "fonts/installed/StoredFonts.h"

namespace kestrun {
namespace {

const char* GetRegistryPath(AliasFont::Kind kind) {
  return kind == AliasFont::Kind::Alias ? "DATA:Alias Fonts" : "DATA:Font Substitutions";
}

float ReadScale(const ORegistry& key, const char* name) {
  return FixedToFloat(key.GetDword(name, kUnitScale));
}

}  // namespace

void AliasFontList::Load(const PrinterModel& model) {
  fonts_.clear();
  LoadSection(model, AliasFont::Kind::Alias);
  LoadSection(model, AliasFont::Kind::Substitution);
}

void AliasFontList::LoadSection(const PrinterModel& model, AliasFont::Kind kind) {
  ForEachStoredFont(model, GetRegistryPath(kind), [&](const ORegistry& key, const OString& name) {
    AliasFont font;
    font.source_name = key.GetString("Source Name");
    font.target_name = key.GetString("Target Name");
    if (font.source_name.IsEmpty() || font.target_name.IsEmpty()) return;
    font.kind = kind;
    font.scale_x = ReadScale(key, "Scale X");
    font.scale_y = ReadScale(key, "Scale Y");
    if (font.IsAlias()) {
      font.enumeration_method = static_cast<uint16_t>(key.GetDword("Enumeration Method", 0));
      font.nominal_width = ReadScale(key, "Nominal Width");
    } else {
      font.key_name = name;
      font.weight = static_cast<uint16_t>(key.GetDword("Weight", FW_NORMAL));
      font.italic = key.GetBool("Italic", 0);
    }
    fonts_.push_back(std::move(font));
  });
}

std::vector<const AliasFont*> AliasFontList::FindAliasesForTarget(
    const OString& target_name) const {
  std::vector<const AliasFont*> aliases;
  for (const AliasFont& font : fonts_) {
    if (font.IsAlias() && font.target_name.EqualsNoCase(target_name)) aliases.push_back(&font);
  }
  return aliases;
}

const AliasFont* AliasFontList::FindForLogFont(const LOGFONTW& request) const {
  for (const AliasFont& font : fonts_) {
    if (IsRequestFor(request, font.source_name, font.weight, font.italic)) return &font;
  }
  return nullptr;
}

bool AliasFontList::ContainsSourceName(const OString& name) const {
  return std::any_of(fonts_.begin(), fonts_.end(),
                     [&](const AliasFont& font) { return font.source_name.EqualsNoCase(name); });
}

}  // namespace kestrun
