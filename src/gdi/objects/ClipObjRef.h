#pragma once

#include <memory>
#include <vector>

#include "foundation/math/ORect.h"
#include "foundation/system/Handles.h"
#include "platform/Ddi.h"

namespace kestrun {

// The clip of a call, which may be absent, or one that the driver has made in its place.
class ClipObjRef {
 public:
  explicit ClipObjRef(CLIPOBJ* clip = nullptr) : clip_(clip) {}

  explicit operator bool() const { return clip_ != nullptr; }
  CLIPOBJ* Get() const { return clip_; }

  bool IsTrivial() const { return !clip_ || clip_->iDComplexity == DC_TRIVIAL; }
  bool IsRect() const { return clip_ && clip_->iDComplexity == DC_RECT; }
  bool IsComplex() const { return clip_ && clip_->iDComplexity == DC_COMPLEX; }
  // All zero without a clip.
  ORect GetBounds() const { return ORect(clip_ ? &clip_->rclBounds : nullptr); }
  // What the region is made of; nothing when it is trivial.
  std::vector<ORect> GetRectangles() const;

  // Makes the clip this one rectangle; GDI's own object is changed in place. Throws std::bad_alloc
  // when there is none and none can be made.
  void CreateRect(const ORect& bounds);

 private:
  std::unique_ptr<CLIPOBJ, ReleaseWith<EngDeleteClip>> created_;
  CLIPOBJ* clip_;
};

}  // namespace kestrun
