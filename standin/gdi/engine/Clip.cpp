#include "standin/gdi/engine/Clip.h"

#include <atomic>
#include <optional>

#include "platform/Ddi.h"
#include "standin/gdi/Calls.h"
#include "standin/gdi/Rectangles.h"

namespace standin {
namespace {

struct DriverClip : Clip {
  CountedHandle counted{"clip"};
};

}  // namespace

Clip::Clip(std::vector<RECTL> rects) : Clip() {
  static std::atomic<ULONG> made;
  rects_ = std::move(rects);
  iUniq = ++made;
  iDComplexity = rects_.size() > 1 ? DC_COMPLEX : DC_RECT;
  iFComplexity = rects_.size() > 1 ? FC_COMPLEX : FC_RECT;
  if (!rects_.empty()) rclBounds = rects_.front();
  for (const RECTL& rect : rects_) rclBounds = Union(rclBounds, rect);
}

bool Clip::Focus(const RECTL& drawn) {
  std::optional<RECTL> bounds;
  for (const RECTL& rect : rects_) {
    const RECTL part = Intersection(rect, drawn);
    if (IsEmpty(part)) continue;
    iDComplexity = Contains(rect, drawn) ? DC_TRIVIAL : bounds ? DC_COMPLEX : DC_RECT;
    rclBounds = *(bounds = Union(bounds.value_or(part), part));
  }
  return bounds.has_value();
}

ULONG Clip::StartEnumeration() {
  pending_ = VisibleRects(this, rclBounds);
  next_ = 0;
  return static_cast<ULONG>(pending_.size());
}

size_t Clip::Enumerate(std::span<RECTL> room) {
  const size_t count = std::min(room.size(), pending_.size() - next_);
  for (RECTL& rect : room.first(count)) rect = pending_[next_++];
  return count;
}

std::vector<RECTL> VisibleRects(const CLIPOBJ* clip, const RECTL& area) {
  const BYTE complexity = clip ? clip->iDComplexity : DC_TRIVIAL;
  const RECTL limit = complexity == DC_TRIVIAL ? area : Intersection(area, clip->rclBounds);
  if (IsEmpty(limit)) return {};
  if (complexity != DC_COMPLEX) return {limit};
  std::vector<RECTL> visible;
  for (const RECTL& rect : static_cast<const Clip*>(clip)->rects()) {
    if (const RECTL part = Intersection(rect, limit); !IsEmpty(part)) visible.push_back(part);
  }
  return visible;
}

}  // namespace standin

using namespace standin;

CLIPOBJ* EngCreateClip() {
  return Fallible<CLIPOBJ*>(__func__, nullptr, [] { return new DriverClip; });
}

void EngDeleteClip(CLIPOBJ* clip) { delete static_cast<DriverClip*>(clip); }

ULONG CLIPOBJ_cEnumStart(CLIPOBJ* clip, BOOL, ULONG, ULONG, ULONG limit) {
  const ULONG count = static_cast<Clip*>(clip)->StartEnumeration();
  return limit != 0 && count <= limit ? count : DDI_ERROR;
}

BOOL CLIPOBJ_bEnum(CLIPOBJ* clip, ULONG size, ULONG* rects) {
  if (size < sizeof(ENUMRECTS)) return FALSE;
  auto& own = *static_cast<Clip*>(clip);
  const size_t room = (size - offsetof(ENUMRECTS, arcl)) / sizeof(RECTL);
  *rects = static_cast<ULONG>(own.Enumerate({reinterpret_cast<RECTL*>(rects + 1), room}));
  return own.HasMore();
}
