#pragma once

#include <cstdint>

#include "platform/Ddi.h"

namespace kestrun {

// The brush of a call, which may be absent, or a solid one that the driver has put in its place.
class BrushObjRef {
 public:
  explicit BrushObjRef(BRUSHOBJ* brush = nullptr) : brush_(brush) {}
  BrushObjRef(const BrushObjRef&) = delete;
  BrushObjRef& operator=(const BrushObjRef&) = delete;

  explicit operator bool() const { return brush_ != nullptr; }
  BRUSHOBJ* Get() const { return brush_; }

  // An absent brush is neither.
  bool IsSolid() const { return GetSolidColor() != kNotSolid; }
  bool IsPattern() const { return brush_ && !IsSolid(); }
  // A palette index, or the pixel itself on a surface of 24 bits.
  uint32_t GetSolidColor() const { return brush_ ? brush_->iSolidColor : kNotSolid; }

  // Replaces the brush by one that lives as long as this object.
  void Allocate(uint32_t solid_color, void* realized_brush = nullptr, FLONG color_type = 0) {
    own_ = {solid_color, realized_brush, color_type};
    brush_ = &own_;
  }

 private:
  static constexpr uint32_t kNotSolid = 0xFFFFFFFF;

  BRUSHOBJ* brush_;
  BRUSHOBJ own_{};
};

}  // namespace kestrun
