#include "settings/job/rfid/RFIDPrintJobSettings.h"

#include <algorithm>

#include "foundation/containers/ByteReader.h"

namespace kestrun {
namespace {

// For tag access, the bit of the tag type.
enum class RecordType : uint32_t {
  MemoryKey = 11,
  Gen2 = 0x20000,
  Gen2Class2 = 0x40000,
  Gen2Class3 = 0x80000,
  Iso18000_6C = 0x800000,
};

struct RecordHeader {
  uint16_t size;
  uint16_t unused1;
  RecordType type;
  uint16_t unused2;
  uint16_t has_payload;
  uint16_t payload_offset;
  uint16_t unused3;
};
static_assert(sizeof(RecordHeader) == 16 && offsetof(RecordHeader, payload_offset) == 12);

// The texts of both payloads are hexadecimal digits, and need no NUL when they fill their field.
struct TagAccessPayload {
  uint16_t size;
  uint16_t unused1;
  std::array<uint32_t, RFIDSecuritySettings::kBankCount> modes;
  uint16_t set_kill_password;
  char lock_password[8];
  char unlock_password[8];
  char kill_password[8];
  uint8_t unused2[10];
};
static_assert(sizeof(TagAccessPayload) == 60 && offsetof(TagAccessPayload, lock_password) == 26);

struct MemoryKeyPayload {
  uint16_t size;
  uint16_t unused;
  uint32_t first_value;
  uint32_t second_value;
  char key[12];
};
static_assert(sizeof(MemoryKeyPayload) == 24 && offsetof(MemoryKeyPayload, key) == 12);

template <typename Payload>
std::optional<Payload> ReadPayload(const ByteReader& record, const RecordHeader& header) {
  const auto payload = record.At<Payload>(header.payload_offset);
  return payload && payload->size == sizeof(Payload) ? payload : std::nullopt;
}

bool IsTagAccess(RecordType type) {
  return type == RecordType::Gen2 || type == RecordType::Gen2Class2 ||
         type == RecordType::Gen2Class3 || type == RecordType::Iso18000_6C;
}

}  // namespace

int32_t RFIDPrintJobSettings::Parse(ByteView record) {
  settings_.reset();
  memory_key_.reset();
  const auto header = ByteReader(record).At<RecordHeader>(0);
  if (!header || header->size < sizeof(RecordHeader) || !header->has_payload) return kRejected;
  // The payload lies within the record as its size gives it, and within the bytes handed over.
  const ByteReader reader(record.first(std::min<size_t>(header->size, record.size())));

  if (header->type == RecordType::MemoryKey) {
    const auto payload = ReadPayload<MemoryKeyPayload>(reader, *header);
    if (!payload) return kRejected;
    memory_key_ = {payload->first_value, payload->second_value, payload->key};
    return kAccepted;
  }

  const auto payload = ReadPayload<TagAccessPayload>(reader, *header);
  if (!IsTagAccess(header->type) || !payload) return kRejected;
  // Not marked as changed: that would save a job's passwords as the printer's.
  settings_.emplace(RFIDSecuritySettings::TagAccess{
      payload->modes, payload->lock_password, payload->unlock_password, payload->kill_password,
      payload->set_kill_password != 0});
  return kAccepted;
}

}  // namespace kestrun
