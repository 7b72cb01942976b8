#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/containers/Bytes.h"

namespace kestrun {

class prtfield_image;

enum class CacheKind : uint16_t { Format = 0, Graphic = 1 };

// A record as the printer's settings keep it.
struct CacheRecordStorage {
  uint32_t size;
  uint32_t location;
  uint16_t id;
  uint16_t age;
  uint16_t use;
  uint8_t locked;
  uint8_t keep;
  uint32_t checksum;
};
static_assert(sizeof(CacheRecordStorage) == 20 && offsetof(CacheRecordStorage, checksum) == 16);

// What the driver knows of one format or graphic in the printer's memory. Its list shares it with
// the fields that print it.
class CacheRecord {
 public:
  static constexpr int32_t kNoId = -1;
  static constexpr int32_t kTemporary = -1;  // as `use`

  virtual ~CacheRecord() = default;

  virtual CacheKind GetKind() const = 0;
  bool IsFormat() const { return GetKind() == CacheKind::Format; }
  // What applications name the record by.
  uint32_t GetKey() const;
  bool Matches(const CacheRecord& other) const {
    return checksum == other.checksum && size == other.size;
  }
  void SetFromImage(const prtfield_image& image);
  void Load(const CacheRecordStorage& stored);
  CacheRecordStorage ToStorage() const;

  uint32_t size = 0;      // in the printer's memory
  uint32_t location = 0;  // the letter of the memory module
  int32_t id = kNoId;
  int32_t age = 0;  // pages or jobs since its last use; negative while it is in use
  int32_t use = 0;
  bool locked = false;  // never evicted
  bool keep = false;    // evicted last
  uint32_t checksum = 0;
};

class CacheRecord_Format final : public CacheRecord {
 public:
  CacheKind GetKind() const override { return CacheKind::Format; }

  Bytes body;  // empty in a record that was loaded from the settings
};

class CacheRecord_Graphic final : public CacheRecord {
 public:
  CacheKind GetKind() const override { return CacheKind::Graphic; }
};

}  // namespace kestrun
