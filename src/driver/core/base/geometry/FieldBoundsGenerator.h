#pragma once

#include <cstdint>
#include <memory>

#include "driver/core/base/geometry/InclusiveRect.h"
#include "model/ModelRecord.h"

namespace kestrun {

// An object as the printer places it: by one of its points, and turned about that point.
struct FieldPlacement {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;  // before it is turned
  int32_t height = 0;
  uint32_t rotation = 0;  // quarter turns; after one, the width runs up the page
  Anchor anchor = Anchor::TopLeft;
  // The anchor turns with the object, rather than naming a corner on the page.
  bool relative = false;
};

// Works out the rectangle that a placed object covers, for one coordinate system.
class FieldBoundsGenerator {
 public:
  // Every coordinate system is served by the one for east and south.
  static std::unique_ptr<FieldBoundsGenerator> Create(TransformSystem system);
  virtual ~FieldBoundsGenerator() = default;

  // How far the baseline lies above the bottom of the object.
  void SetBoundsAdjustment(int32_t descender) { descender_ = descender; }

  // Empty for an unknown anchor or rotation, and for a baseline anchor that is not relative.
  virtual InclusiveRect GenerateBounds(const FieldPlacement& placement) const = 0;

 protected:
  int32_t GetBoundsAdjustment() const { return descender_; }

 private:
  int32_t descender_ = 0;
};

// For x growing to the east and y to the south.
class FieldBoundsGeneratorES final : public FieldBoundsGenerator {
 public:
  InclusiveRect GenerateBounds(const FieldPlacement& placement) const override;
};

}  // namespace kestrun
