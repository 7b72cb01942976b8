#pragma once

#include "foundation/containers/OList.h"
#include "foundation/text/OString.h"

namespace kestrun {

// A list node with a name and a number.
class ONamedNode : public ONode {
 public:
  const OString& GetName() const { return name_; }
  void SetName(OString name) { name_ = std::move(name); }
  uint32_t GetValue() const { return value_; }
  void SetValue(uint32_t value) { value_ = value; }

 private:
  uint32_t value_ = 0;
  OString name_;
};

// A list with a name of its own.
class ONamedList : public OList {
 public:
  const OString& GetName() const { return name_; }
  void SetName(OString name) { name_ = std::move(name); }

 private:
  OString name_;
};

// A named list of nodes that have a `uint32_t GetChecksum(uint32_t seed) const`.
template <typename T>
class ONamedList_T : public OList_T<T, ONamedList> {
 public:
  // Each node's checksum is the seed of the next one's.
  uint32_t GetChecksum(uint32_t seed) const {
    for (const T& node : *this) seed = node.GetChecksum(seed);
    return seed;
  }
};

}  // namespace kestrun
