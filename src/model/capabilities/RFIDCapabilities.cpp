/*
 * Answers questions about the family table of a capabilities record without changing it. One
 * function finds an entry by family, one gathers the tag types of the whole table, and one leads
 * from a tag type to the family whose entry can then be looked up.
 */
#include "model/capabilities/RFIDCapabilities.h"

namespace kestrun {

RFIDFamilyEntry GetTableEntry(const RFIDCapabilities& record, RFIDTagFamily family) {
  const auto index = static_cast<size_t>(family);
  return index < record.families.size() ? record.families[index] : RFIDFamilyEntry{};
}

Flags<RFIDTagType> GetRFIDTagTypeMask(const RFIDCapabilities& record) {
  Flags<RFIDTagType> types;
  for (const RFIDFamilyEntry& entry : record.families) {
    // A disabled family adds nothing, even if its entry names tag types.
    if (entry.enabled) types |= entry.tag_types;
  }
  return types;
}

RFIDTagFamily BitFlagToIndex(RFIDTagType type) {
  using enum RFIDTagType;
  switch (type) {
    case TagIt: return RFIDTagFamily::TagIt;
    case ISO15693Generic:
    case ISO15693MyD:
    case ISO15693TagIt:
    case ISO15693ICode: return RFIDTagFamily::ISO15693;
    case ICode1: return RFIDTagFamily::ICode1;
    case Picotag: return RFIDTagFamily::Picotag;
    case TagSys: return RFIDTagFamily::TagSys;
    case ISO18000Type6A:
    case ISO18000Type6B: return RFIDTagFamily::ISO18000;
    case UCodeEPC119: return RFIDTagFamily::UCodeEPC119;
    case EPCGen2Class1:
    case EPCGen2Class2:
    case EPCGen2Class3:
    // Type 6C belongs here, unlike 6A and 6B.
    case ISO18000Type6C: return RFIDTagFamily::EPCGen2;
    case MifareClassic:
    case MifareUltraLight:
    case ISO14443AGeneric: return RFIDTagFamily::ISO14443A;
    case ContactSmartCard: return RFIDTagFamily::ContactSmartCard;
    case PJM: return RFIDTagFamily::PJM;
    case FeliCa: return RFIDTagFamily::FeliCa;
    // EPCClass0Plus and EPCClass1 arrive here, but so does a mask of several types, such as
    // 0x60000 for EPCGen2Class1 with EPCGen2Class2.
    default: return RFIDTagFamily::EPC;
  }
}

}  // namespace kestrun
