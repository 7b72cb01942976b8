#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "foundation/containers/Flags.h"
#include "model/RestrictedMethod.h"
#include "model/capabilities/OptionWord.h"

namespace kestrun {

// The families of tags, numbered as the entries of RFIDCapabilities.
enum class RFIDTagFamily : uint16_t {
  TagIt,
  ISO15693,
  ICode1,
  Picotag,
  TagSys,
  ISO18000,
  EPC,
  UCodeEPC119,
  EPCGen2,
  ISO14443A,
  ContactSmartCard,
  PJM,
  FeliCa,
};

enum class RFIDTagType : uint32_t {
  None = 0,
  MifareClassic = 0x0000001,
  PJM = 0x0000002,
  TagIt = 0x0000004,
  ISO15693Generic = 0x0000008,
  ICode1 = 0x0000010,
  Picotag = 0x0000020,
  ISO15693MyD = 0x0000040,
  ISO15693TagIt = 0x0000080,
  ISO15693ICode = 0x0000100,
  TagSys = 0x0000200,
  ISO18000Type6B = 0x0000400,
  EPCClass0Plus = 0x0000800,
  EPCClass1 = 0x0001000,
  ContactSmartCard = 0x0002000,
  UCodeEPC119 = 0x0010000,
  EPCGen2Class1 = 0x0020000,
  EPCGen2Class2 = 0x0040000,
  EPCGen2Class3 = 0x0080000,
  ISO14443AGeneric = 0x0100000,
  MifareUltraLight = 0x0200000,
  ISO18000Type6A = 0x0400000,
  ISO18000Type6C = 0x0800000,  // Another name for EPC Class 1 Gen 2, and offered with it.
  FeliCa = 0x1000000,
};

enum class RFIDSegment : uint16_t {
  None = 0,
  All = 0x0001,
  Header = 0x0002,
  Data = 0x0004,
  GID = 0x0008,
  CID = 0x0010,
  SID = 0x0020,
  RegisterA = 0x0040,
  RegisterB = 0x0080,
  EPC = 0x0100,
  TID = 0x0200,
  User = 0x0400,
  Control = 0x0800,
  Reserved = 0x1000,
  AFI = 0x2000,
  DSFID = 0x4000,
  RegisterC = 0x8000,
};

// The options of every family.
enum class RFIDOption : uint32_t {
  WriteProtect = 0x1,
  StartBlock = 0x2,
  Read = 0x4,
  Security = 0x8
};

enum class EPCGen2Option : uint32_t {
  Security = 0x000100,
  NoKillPassword = 0x000200,
  NoUnlock = 0x000400,
  NoUnlockAndRelock = 0x000800,
  NoPermanentLock = 0x001000,
  NoPermanentUnlock = 0x002000,
  NoPermanent = NoPermanentLock | NoPermanentUnlock,
  NoPermanentMixed = 0x004000,
  NoTID = 0x008000,
  NoMixedAccess = 0x010000,
  NoMixedPasswords = 0x020000,
  NoKillSecurity = 0x040000,
  PermalockPartially = 0x080000,
  AlwaysWritePC = 0x100000,
};

enum class ISO15693Option : uint32_t { ModifyEAS = 0x100, LockEAS = 0x200, Security = 0x400 };

// What the printer can do with one family of tags; all zero when it cannot encode them.
struct RFIDFamilyEntry {
  uint16_t enabled = 0;
  uint16_t start_block = 0;
  OptionWord options;  // RFIDOption, the family's own options and RestrictedMethod.
  Flags<RFIDTagType> tag_types;
  Flags<RFIDSegment> writable_segments;
  RFIDSegment default_segment = RFIDSegment::None;
  uint16_t minimum_block = 0;
  uint16_t maximum_block = 0;
  uint16_t block_size = 0;  // In bytes; 0 when it is not fixed.
  Flags<RFIDSegment> read_only_segments;
};

// The tags that a model encodes, as applications receive it.
struct RFIDCapabilities {
  static constexpr uint16_t kFamilyCount = 13;

  uint16_t size = sizeof(RFIDCapabilities);
  uint16_t family_entry_size = sizeof(RFIDFamilyEntry);
  uint16_t family_table_offset = offsetof(RFIDCapabilities, families);
  uint16_t family_count = kFamilyCount;
  uint32_t reserved = 0;
  RFIDTagType default_tag_type = RFIDTagType::None;
  std::array<RFIDFamilyEntry, kFamilyCount> families = {};
};

static_assert(sizeof(RFIDFamilyEntry) == 24);
static_assert(offsetof(RFIDFamilyEntry, tag_types) == 8);
static_assert(offsetof(RFIDFamilyEntry, minimum_block) == 16);
static_assert(sizeof(RFIDCapabilities) == 328);
static_assert(offsetof(RFIDCapabilities, default_tag_type) == 12);
static_assert(offsetof(RFIDCapabilities, families) == 16);

// The entry of a family; all zero for a number beyond the table.
RFIDFamilyEntry GetTableEntry(const RFIDCapabilities& record, RFIDTagFamily family);

// The tag types of all enabled families.
Flags<RFIDTagType> GetRFIDTagTypeMask(const RFIDCapabilities& record);

// The family of a single tag type. Any other value counts as EPC.
RFIDTagFamily BitFlagToIndex(RFIDTagType type);

}  // namespace kestrun
