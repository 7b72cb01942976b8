// What a model says about its fonts, and the groups they come in.
#include "model/PrinterModel.h"
#include "model/database/PrinterModelData.h"

namespace kestrun {
namespace {

constexpr const char* kFontGroupsPath = "MODEL:Font Groups";

FontEntry GetDefaultFontEntry(const CapabilitiesData& capabilities, DefaultFontKind kind) {
  const auto index = static_cast<size_t>(kind);
  return index < capabilities.default_fonts.size() ? capabilities.default_fonts[index]
                                                   : FontEntry{};
}

OStringArray GetStoredList(const PrinterRegistry& registry, const OString& path) {
  return registry.GetStringList(path).value_or(OStringArray());
}

// A group may be named as a section path or as a file.
OStringArray StripGroupNames(OStringArray names) {
  for (OString& name : names) name.Replace("FontGroup:", {}).Replace(".pfg", {});
  return names;
}

// `key` ends with a slash.
std::optional<FontGroupInfo> ReadStoredGroup(const PrinterRegistry& registry, const OString& key) {
  std::optional<OStringArray> fonts = registry.GetStringList(key + "Fonts");
  if (!fonts) return std::nullopt;
  return FontGroupInfo{
      .fonts = std::move(*fonts),
      .scale_to_resolution = registry.GetBool(key + "Bitmap.ScaleToResolution", false) != 0,
      .encoding_class = registry.GetString(key + "Encoding.Class"),
      .restricted_methods = ParseRestrictedMethods(
          GetStoredList(registry, key + "RestrictedMethods"), LetterCase::Ignore),
      .vertical_font = registry.GetString(key + "VerticalFont"),
  };
}

void StoreGroup(const PrinterRegistry& registry, const OString& key, const FontGroupInfo& group,
                const OStringArray& restricted_methods) {
  const bool stored =
      registry.SetBool(key + "Bitmap.ScaleToResolution", group.scale_to_resolution) &&
      (group.encoding_class.IsEmpty() ||
       registry.SetString(key + "Encoding.Class", group.encoding_class)) &&
      (restricted_methods.IsEmpty() ||
       registry.SetStringList(key + "RestrictedMethods", restricted_methods)) &&
      (group.vertical_font.IsEmpty() ||
       registry.SetString(key + "VerticalFont", group.vertical_font));
  // This value tells every process that the group is complete, so it comes last.
  if (stored) registry.SetStringList(key + "Fonts", group.fonts);
}

}  // namespace

bool PrinterModel::UsesTextSection() const { return GetBool("Drawing", "Text", true); }

bool PrinterModel::EnumerateFontsAsScalable() const {
  return GetPrinterRegistry().GetBool("Settings:Fonts/Bitmap:: Enumerate as Scalable", false) ||
         HasText(TextCapability::AnisotropicScaling);
}

bool PrinterModel::LimitsBitmapMagnification() const {
  return GetBool("Font", "~Bitmap.Magnification.Limit", true);
}

bool PrinterModel::SuppressDataFontPrefix() const {
  return GetPrinterRegistry().GetBool("Settings:Fonts/Utility:: Suppress Data Font Prefix", false);
}

OString PrinterModel::GetDefaultFontName(DefaultFontKind kind) const {
  const FontEntry entry = GetDefaultFontEntry(GetCapabilities(), kind);
  return {entry.name, record_.name_code_page};
}

uint16_t PrinterModel::GetDefaultFontSize(DefaultFontKind kind) const {
  return GetDefaultFontEntry(GetCapabilities(), kind).size;
}

DefaultFontDescription PrinterModel::GetDefaultFont() const {
  const FontEntry entry = GetDefaultFontEntry(GetCapabilities(), DefaultFontKind::Text);
  DefaultFontDescription font;
  StringCopyPadded(font.face_name, TextOf(entry.name));
  font.size = entry.size;
  font.quarter_inch_x = static_cast<uint16_t>(GetResolutionX() / 4);
  font.quarter_inch_y = static_cast<uint16_t>(GetResolutionY() / 4);
  return font;
}

OStringArray PrinterModel::GetFontEngineFonts() const {
  return GetStoredList(GetPrinterRegistry(), "Settings:Font Engine Fonts");
}

OStringArray PrinterModel::GetExpansionFonts() const {
  return GetStoredList(GetPrinterRegistry(), "Settings:Expansion Fonts");
}

OStringArray PrinterModel::GetExcludedFonts() const {
  return GetStoredList(GetPrinterRegistry(), "Settings:Excluded Fonts");
}

OStringArray PrinterModel::GetFontGroups() const {
  if (auto stored = GetPrinterRegistry().GetStringList(kFontGroupsPath)) return std::move(*stored);

  OStringArray named = GetList("Font", "Fonts");
  named.Append(GetFontEngineFonts());
  named.Append(GetExpansionFonts());
  const OStringArray excluded = StripGroupNames(GetExcludedFonts());

  OStringArray groups;
  for (const OString& name : StripGroupNames(std::move(named))) {
    if (!excluded.Contains(name, LetterCase::Ignore)) groups.Add(name);
  }
  GetPrinterRegistry().SetStringList(kFontGroupsPath, groups);
  return groups;
}

std::optional<FontGroupInfo> PrinterModel::GetFontGroup(const OString& name) const {
  const OString key = "MODEL:FontGroup/" + name + '/';
  if (auto stored = ReadStoredGroup(GetPrinterRegistry(), key)) return stored;

  PrinterModelData& data = Select("FontGroup:" + name);
  const OStringArray restricted_methods = data.GetList("RestrictedMethods");
  FontGroupInfo group = {
      .fonts = data.GetList("Font"),
      .scale_to_resolution = data.GetBool("Bitmap.ScaleToResolution"),
      .encoding_class = data.GetString("Encoding.Class"),
      .restricted_methods = ParseRestrictedMethods(restricted_methods, LetterCase::Ignore),
      .vertical_font = data.GetString("VerticalFont"),
  };
  if (group.fonts.IsEmpty()) return std::nullopt;
  StoreGroup(GetPrinterRegistry(), key, group, restricted_methods);
  return group;
}

}  // namespace kestrun
