/*
 * Builds tag access and memory key records byte by byte and feeds them to one settings object,
 * checking what Parse accepts and what remains afterwards. An accepted record replaces what the
 * one before it left, and a rejected one leaves nothing behind.
 */
#include "settings/job/rfid/RFIDPrintJobSettings.h"

#include "tests/foundation/support/Printers.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

// The payload follows at an odd offset.
Bytes Record(uint32_t type, std::initializer_list<uint32_t> words, std::string_view texts) {
  // Byte 12 holds 17, the size of this header and so the offset of the payload. The type goes in
  // at byte 4 and the total size into byte 0.
  Bytes record = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 17, 0, 0, 0, 0};
  StoreBytes(record, 4, BytesOf(type));
  for (const uint32_t word : words) AppendBytes(record, BytesOf(word));
  AppendBytes(record, AsBytes(texts));
  record[0] = static_cast<uint8_t>(record.size());
  return record;
}

Bytes TagAccess(uint32_t type = 0x20000) {
  using namespace std::string_view_literals;
  // Six words take 24 bytes and the text 36, which makes the 60 that the first word declares.
  // Passwords have eight bytes each, and a zero ends a shorter one, here after BB.
  return Record(type, {60, 1, 2, 3, 4, 5}, "\0\1AAAA1111BB\0xxxxxCCCC3333ignored..."sv);
}

Bytes MemoryKey() { return Record(11, {24, 7, 9}, "0123456789AB"); }

Bytes With(Bytes record, size_t offset, uint8_t value) {
  record[offset] = value;
  return record;
}

class RFIDJobRecord : public StandInTest {
 protected:
  RFIDPrintJobSettings job_;
};

TEST_F(RFIDJobRecord, TakesTagAccessForEveryGen2Type) {
  for (const uint32_t type : {0x20000, 0x40000, 0x80000, 0x800000}) {
    ASSERT_EQ(job_.Parse(TagAccess(type)), 0) << type;
  }
  const RFIDSecuritySettings& settings = *job_.GetSettings();
  EXPECT_EQ(settings.GetAccess(RFIDMemoryBank::Epc), 1U);
  EXPECT_EQ(settings.GetAccess(RFIDMemoryBank::KillPassword), 5U);
  EXPECT_TRUE(settings.GetSetKillPassword());
  EXPECT_EQ(settings.GetLockPassword(), "AAAA1111");
  EXPECT_EQ(settings.GetUnlockPassword(), "BB");
  EXPECT_EQ(settings.GetKillPassword(), "CCCC3333");
  EXPECT_FALSE(settings.GetSecuritySettingsChanged());
}

TEST_F(RFIDJobRecord, EachRecordReplacesTheLast) {
  job_.Parse(TagAccess());
  ASSERT_EQ(job_.Parse(MemoryKey()), 0);
  EXPECT_FALSE(job_.HasSettings());
  EXPECT_EQ(job_.GetMemoryKey()->first_value, 7U);
  EXPECT_EQ(job_.GetMemoryKey()->second_value, 9U);
  EXPECT_EQ(job_.GetMemoryKey()->key, "0123456789AB");

  job_.Parse(TagAccess());
  EXPECT_EQ(job_.GetMemoryKey(), nullptr);
}

TEST_F(RFIDJobRecord, ARejectedRecordLeavesNoSettings) {
  Bytes cut_short = TagAccess();
  cut_short.pop_back();
  // After the empty record, each has one thing wrong. TagAccess has 17 + 60 = 77 bytes, so 17 + 59
  // in byte 0 leaves the payload one byte short.
  const Bytes records[] = {
      {},
      cut_short,
      TagAccess(0x10000),
      With(TagAccess(), 0, 15),
      With(TagAccess(), 10, 0),
      With(TagAccess(), 13, 0xFF),
      With(TagAccess(), 17, 59),
      With(MemoryKey(), 17, 23),
      With(TagAccess(), 0, 17 + 59),
      With(MemoryKey(), 0, 17 + 23),
  };
  for (const Bytes& record : records) {
    // A good record goes first, so that there are settings for the rejected one to clear.
    job_.Parse(TagAccess());
    EXPECT_EQ(job_.Parse(record), -1) << &record - records;
    EXPECT_FALSE(job_.HasSettings() || job_.GetMemoryKey());
  }
}

}  // namespace
}  // namespace kestrun
