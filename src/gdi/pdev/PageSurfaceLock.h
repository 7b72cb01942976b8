#pragma once

#include "driver/core/base/job/SurfaceKinds.h"
#include "gdi/objects/SurfObjRef.h"

namespace kestrun {

class DriverLayer_Win32;

// Finds the layer of the page that a drawing call belongs on, and keeps it locked for the call. On
// labels that is always the call's own surface.
class PageSurfaceLock {
 public:
  PageSurfaceLock(const DriverLayer_Win32& pdev, SURFOBJ* surface)
      : pdev_(pdev), call_surface_(surface) {}

  // For black drawing, which may go to the black panel unless the application has chosen a layer.
  void AllowDefaultKind() { default_kind_allowed_ = true; }
  SurfaceKind ChooseSurfaceKind() const;
  // The first call decides.
  SURFOBJ* GetSurface();
  bool IsMonochromeTarget() const;

 private:
  const DriverLayer_Win32& pdev_;
  SURFOBJ* const call_surface_;
  SurfObjRef target_;
  bool default_kind_allowed_ = false;
};

}  // namespace kestrun
