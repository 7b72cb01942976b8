#pragma once

#include <memory>
#include <optional>

#include "foundation/containers/Bytes.h"
#include "foundation/resources/OPropertySet.h"
#include "foundation/text/OStringArray.h"

namespace kestrun {

// One entry of a ZIP archive. Once its OResourceFile has handed it out, its data never changes.
class OResource {
 public:
  OResource(OString name, OString archive, uint32_t header_offset)
      : name_(std::move(name)), archive_(std::move(archive)), header_offset_(header_offset) {}

  const OString& GetName() const { return name_; }
  ByteView GetData() const { return data_ ? ByteView(*data_) : ByteView(); }
  uint32_t GetSize() const { return static_cast<uint32_t>(GetData().size()); }

 private:
  friend class OResourceFile;

  OString name_;
  OString archive_;
  uint32_t header_offset_;
  std::optional<Bytes> data_;
  std::optional<OStringArray> lines_;
  OStringMap<std::shared_ptr<const OPropertySet>> parsed_;  // By the reading's name.
  // Left out for good: its sizes pass their bounds, or the process holds as much as it may.
  bool refused_ = false;
};

}  // namespace kestrun
