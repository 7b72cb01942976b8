#pragma once

#include "fonts/FaceName.h"

namespace kestrun {

// A second name for a printer font (an alias), or a screen font that is to be printed in a printer
// font (a substitution). The target is the printer font in both cases.
class AliasFont {
 public:
  enum class Kind : uint16_t { Alias, Substitution };
  enum class EnumerationMethod : uint16_t { AsTarget, Scalable };

  bool IsAlias() const { return kind_ == Kind::Alias; }
  const OString& GetSourceName() const { return source_name_; }
  const OString& GetTargetName() const { return target_name_; }
  float GetScaleX() const { return scale_x_; }
  float GetScaleY() const { return scale_y_; }
  // An alias is listed in every style of its target, so it stands for the name in each of them. A
  // substitution is for the one style it names.
  bool Matches(const LOGFONTW& request) const {
    return IsAlias() ? IsRequestFor(request, source_name_)
                     : IsRequestFor(request, source_name_, weight_, italic_);
  }
  void SetKind(Kind kind) { kind_ = kind; }
  void SetSourceName(const OString& name) { source_name_ = name; }
  void SetTargetName(const OString& name) { target_name_ = name; }
  void SetScaleX(float scale) { scale_x_ = scale; }
  void SetScaleY(float scale) { scale_y_ = scale; }

  // Stored for aliases only.
  bool IsEnumeratedAsScalable() const { return enumeration_ == EnumerationMethod::Scalable; }
  float GetNominalWidth() const { return nominal_width_; }
  void SetEnumerationMethod(EnumerationMethod method) { enumeration_ = method; }
  void SetNominalWidth(float width) { nominal_width_ = width; }

  // Stored for substitutions only.
  const OString& GetKeyName() const { return key_name_; }
  uint16_t GetWeight() const { return weight_; }
  bool IsItalic() const { return italic_ != 0; }
  void SetKeyName(const OString& name) { key_name_ = name; }
  void SetWeight(uint16_t weight) { weight_ = weight; }
  void SetItalic(uint8_t italic) { italic_ = italic; }

 private:
  Kind kind_ = Kind::Substitution;
  OString source_name_;
  OString target_name_;
  float scale_x_ = 1.0F;
  float scale_y_ = 1.0F;
  EnumerationMethod enumeration_ = EnumerationMethod::AsTarget;
  float nominal_width_ = 1.0F;
  OString key_name_;
  uint16_t weight_ = FW_NORMAL;
  uint8_t italic_ = 0;
};

}  // namespace kestrun
