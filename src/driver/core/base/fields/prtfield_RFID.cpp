/*
 * Answers questions about one RFID record, taking tag type and start position from its head, and
 * the settings and page order from the device.
 */
#include "driver/core/base/fields/prtfield_RFID.h"

#include "driver/core/base/prtdev.h"

namespace kestrun {

RFIDSecuritySettings& prtfield_RFID::GetRfidSettings() const {
  return GetDevice().GetRfidSettings();
}

bool prtfield_RFID::IsEpcGen2Tag() const {
  return BitFlagToIndex(GetHead().tag_type) == RFIDTagFamily::EPCGen2;
}

bool prtfield_RFID::IsIso15693Tag() const {
  return BitFlagToIndex(GetHead().tag_type) == RFIDTagFamily::ISO15693;
}

int32_t prtfield_RFID::GetDataSize() const {
  constexpr int32_t kICodeOwnBlocks = 5;
  constexpr int32_t kIso18000Type6BOwnBlocks = 18;
  const UTRFIDData& head = GetHead();
  if (head.data_kind == RFIDSegment::Data) {
    // With a start position of 2, Data gives 7 on an ICode1 tag and 20 on an ISO18000Type6B tag;
    // other segments or tags give 2.
    if (head.tag_type == RFIDTagType::ICode1) return head.start_position + kICodeOwnBlocks;
    if (head.tag_type == RFIDTagType::ISO18000Type6B)
      return head.start_position + kIso18000Type6BOwnBlocks;
  }
  return head.start_position;
}

bool prtfield_RFID::IsLastOnPage() const {
  constexpr auto kIsTag = [](const prtfield& field) {
    return dynamic_cast<const prtfield_RFID*>(&field) != nullptr;
  };
  // The cast counts derived RFID fields too, and the comparison is by identity.
  return GetDevice().GetCurrentFieldList().FindLast(kIsTag) == this;
}

}  // namespace kestrun
