#pragma once

#include <vector>

#include "fonts/installed/DownloadedFont.h"

namespace kestrun {

class PrinterModel;

// The fonts that were downloaded to one printer, and the choice of those that can print a request.
// The fonts that it hands out live until the next Load.
class DownloadedFontManager : public OList_T<DownloadedFont> {
 public:
  using FontList = std::vector<const DownloadedFont*>;
  // What makes two fonts alike. With `None`, no two are.
  enum class Distinction { FaceName, FaceNameAndStyle, None };

  void Load(const PrinterModel& model);

  // Unavailable fonts count too.
  bool ContainsFaceName(const OString& face_name) const;
  // The available fonts that can print the request, the best first. `force` overrides the settings
  // that switch downloaded fonts off or forbid another size.
  FontList FindMatches(const LOGFONTW& request, bool force) const;
  // The first of each set of available fonts that are alike.
  FontList CollectDistinct(Distinction distinction) const;

 private:
  bool CanPrint(const DownloadedFont& font, const LOGFONTW& request, bool force) const;
  bool IsSizeWithinTolerance(const DownloadedFont& font, const LOGFONTW& request) const;
  float GetSizeDistance(const DownloadedFont& font, const LOGFONTW& request, bool magnify) const;

  float dots_per_point_ = 0;
  bool any_rotation_ = false;
  bool enabled_ = false;
  bool allow_magnifications_ = false;
  bool always_use_closest_ = false;
};

}  // namespace kestrun
