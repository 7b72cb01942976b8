#include "driver/core/base/fields/FieldList.h"

#include <algorithm>

namespace kestrun {

void FieldList::Bind(prtdev& device) {
  device_ = &device;
  for (const auto& field : fields_) field->SetList(*this);
}

void FieldList::Add(std::unique_ptr<prtfield> field) {
  field->SetList(*this);
  field->Write(WritePass::Prepare);
  fields_.push_back(std::move(field));
  last_found_ = {};
}

const prtfield* FieldList::FindLast(bool (*matches)(const prtfield&)) const {
  if (last_found_.matches != matches) {
    const auto found = std::find_if(fields_.rbegin(), fields_.rend(),
                                    [matches](const auto& field) { return matches(*field); });
    last_found_ = {matches, found == fields_.rend() ? nullptr : found->get()};
  }
  return last_found_.field;
}

prtfield* FieldList::GetAt(size_t index) const {
  return index < fields_.size() ? fields_[index].get() : nullptr;
}

void FieldList::WriteAll(WritePass pass) {
  for (const auto& field : fields_) field->Write(pass);
}

void FieldList::RemoveUnkept() {
  std::erase_if(fields_, [](const auto& field) { return !field->IsKept(); });
  last_found_ = {};
}

void FieldList::SetCacheEngine(CacheEngineBase* engine) {
  for (const auto& field : fields_) field->SetCacheEngine(engine);
}

std::vector<InclusiveRect> FieldList::CollectBounds() const {
  std::vector<InclusiveRect> bounds;
  bounds.reserve(fields_.size());
  for (const auto& field : fields_) bounds.push_back(field->GetBounds());
  return bounds;
}

}  // namespace kestrun
