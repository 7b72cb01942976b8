#pragma once

#include <memory>
#include <span>
#include <vector>

#include "driver/core/base/fields/prtfield.h"

namespace kestrun {

// The fields of one side of the page, in the order in which they were drawn. They reach their
// device through it, so a list that has been moved must be bound again.
class FieldList {
 public:
  void Bind(prtdev& device);
  prtdev& GetDevice() const { return *device_; }

  // The field first gets its Prepare pass; it is not added if that throws.
  void Add(std::unique_ptr<prtfield> field);
  std::span<const std::unique_ptr<prtfield>> GetFields() const { return fields_; }
  // Null for an index outside the list.
  prtfield* GetAt(size_t index) const;

  // The last field for which `matches` holds, or null. Each field of a kind may ask while the list
  // is written, so the answer is kept until the list changes.
  const prtfield* FindLast(bool (*matches)(const prtfield&)) const;

  void WriteAll(WritePass pass);
  void DeleteAll() {
    fields_.clear();
    last_found_ = {};
  }
  void RemoveUnkept();
  void SetCacheEngine(CacheEngineBase* engine);
  std::vector<InclusiveRect> CollectBounds() const;

 private:
  prtdev* device_ = nullptr;
  std::vector<std::unique_ptr<prtfield>> fields_;
  struct LastFound {
    bool (*matches)(const prtfield&) = nullptr;
    const prtfield* field = nullptr;
  };
  mutable LastFound last_found_;
};

}  // namespace kestrun
