#pragma once

#include <memory>

#include "foundation/containers/OBuffer.h"

namespace kestrun {

// Bytes shared between the copies of a value. What is written through one copy is seen by all,
// until Assign or Allocate gives that copy bytes of its own.
class OVariableBufferBase {
 public:
  void Assign(ByteView bytes) { block_ = std::make_shared<OBuffer<uint8_t>>(bytes); }
  // The new bytes are zero.
  void Allocate(size_t size) { block_ = std::make_shared<OBuffer<uint8_t>>(size); }

  size_t GetSize() const { return block_ ? block_->GetCount() : 0; }
  // Null when there are no bytes.
  uint8_t* GetData() { return block_ ? block_->GetData() : nullptr; }
  const uint8_t* GetData() const { return block_ ? block_->GetData() : nullptr; }
  ByteSpan GetBytes() { return {GetData(), GetSize()}; }
  ByteView GetBytes() const { return {GetData(), GetSize()}; }

 private:
  std::shared_ptr<OBuffer<uint8_t>> block_;
};

// Shared bytes that begin with a T and may go on behind it, as a DEVMODE does.
template <typename T>
class OVariableBuffer : public OVariableBufferBase {
 public:
  // Null unless the bytes hold a whole T.
  T* Get() { return HoldsRecord() ? reinterpret_cast<T*>(GetData()) : nullptr; }
  const T* Get() const { return HoldsRecord() ? reinterpret_cast<const T*>(GetData()) : nullptr; }
  T* operator->() { return Get(); }
  const T* operator->() const { return Get(); }

 private:
  bool HoldsRecord() const { return GetSize() >= sizeof(T); }
};

}  // namespace kestrun
