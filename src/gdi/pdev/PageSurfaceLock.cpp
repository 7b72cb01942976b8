#include "gdi/pdev/PageSurfaceLock.h"

#include "driver/core/base/prtdev.h"
#include "gdi/pdev/DriverLayer_Win32.h"

namespace kestrun {

SurfaceKind PageSurfaceLock::ChooseSurfaceKind() const {
  using enum SurfaceKind;
  const prtdev& device = pdev_.GetDevice();
  SurfaceKind wanted = device.GetCurrentSurfaceKind();
  if (wanted == Default && default_kind_allowed_ && device.GetDevmodeFlagBit5()) wanted = Black;

  const SurfaceKindMasks& masks = device.GetSurfaceKindMasks();
  const auto allowed = device.GetCurrentSide() == CardSide::Front ? masks.front : masks.back;
  for (const SurfaceKind kind : {wanted, Main, Black, Overlay, UV, Inhibitor}) {
    if (allowed.HasAny(kind)) return kind;
  }
  return Main;
}

SURFOBJ* PageSurfaceLock::GetSurface() {
  if (!target_) target_ = SurfObjRef(pdev_.GetLayerSurface(ChooseSurfaceKind()));
  if (!target_) target_ = SurfObjRef(call_surface_);
  return target_.Get();
}

bool PageSurfaceLock::IsMonochromeTarget() const {
  const prtdev& device = pdev_.GetDevice();
  switch (ChooseSurfaceKind()) {
    case SurfaceKind::Main:
      return device.IsCardStock() ? device.IsMonochromeRibbon() : !device.IsColorMode();
    case SurfaceKind::UV: return !device.HasUVPanel24();
    default: return true;
  }
}

}  // namespace kestrun
