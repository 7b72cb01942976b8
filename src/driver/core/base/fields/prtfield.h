#pragma once

#include <cstdint>

#include "driver/core/base/fields/WritePass.h"
#include "driver/core/base/geometry/InclusiveRect.h"

namespace kestrun {

class CacheEngineBase;
class FieldList;
class PrinterModel;
class prtdev;
class prtstream;
struct FieldPlacement;

// A printer object on the page. The core's kinds carry the data and know their bounds; a printer
// language derives from them and writes the records.
class prtfield {
 public:
  explicit prtfield(FieldList& list) : list_(&list) {}
  prtfield(const prtfield&) = delete;
  prtfield& operator=(const prtfield&) = delete;
  virtual ~prtfield() = default;

  // A field outlives its device when the job moves to another, so it must not keep these.
  prtdev& GetDevice() const;
  prtstream& GetStream() const;
  PrinterModel& GetModel() const;
  void SetList(FieldList& list) { list_ = &list; }

  // A kept field stays for the later pages of its job.
  void Keep() { kept_ = true; }
  bool IsKept() const { return kept_; }

  virtual void Write(WritePass /*pass*/) {}
  virtual bool IsText() const { return false; }
  virtual bool IsImage() const { return false; }
  virtual bool IsBarCode() const { return false; }
  virtual bool IsLine() const { return false; }
  virtual void SetCacheEngine(CacheEngineBase* /*engine*/) {}
  // In the model's map units; empty for a field that prints nothing.
  virtual InclusiveRect GetBounds() const { return {}; }
  virtual int32_t GetBoundsAdjustment() const { return 0; }

 protected:
  InclusiveRect ComputeBounds(const FieldPlacement& placement) const;
  // Cuts off what lies left of or above the label, and never leaves a rectangle inverted.
  static InclusiveRect ClampBounds(InclusiveRect bounds);
  InclusiveRect DotsToMapUnits(const InclusiveRect& dots) const;

 private:
  FieldList* list_;
  bool kept_ = false;
};

}  // namespace kestrun
