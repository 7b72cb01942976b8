/*
 * Checks the escapes through which a program reads and changes the cache. 15031 reads the settings
 * and 15032 writes them, 15033 lists the records, 15034 acts on one of them, and 11019 and 11020
 * flush or forget records. Closing the device between calls makes the next call work from what was
 * saved.
 */
#include <gmock/gmock.h>

#include "driver/core/base/cache/CacheEngineBase.h"
#include "tests/driver/core/base/support/EscapeRecord.h"
#include "tests/driver/core/dpl/support/DplJobTest.h"

namespace kestrun {
namespace {

using testing::HasSubstr;

class CacheEscapes : public DplJobTest {
 protected:
  CacheEscapes() { UseDplModel("[Model]\n~Cache.Size.Default=512\n"); }

  int32_t Send(uint32_t code, ByteView input) { return Dpl().Escape(code, input, {}); }
  Bytes Ask(uint32_t code) { return AskEscape(Dpl(), code); }
  // As another program would find them.
  uint16_t CountSavedRecords() {
    ClosePdev();
    return WordAt(Ask(15033), 4);
  }
  // Leaves fmt0 in module C, and a new device context.
  void StoreFormat() {
    PrintBoxDocument(JobFlag::CacheFormats);
    ClosePdev();
  }

  // Seven values in 28 bytes: the budget, the format numbers 0 to 1, the graphic numbers 7 to 8,
  // and a module for each kind.
  const EscapeRecord two_ids_each_ =
      DwordRecord(4096).Dword(4, 0).Dword(8, 1).Dword(12, 7).Dword(16, 8).Dword(20, 'C').Dword(24,
                                                                                               'C');
};

TEST_F(CacheEscapes, SettingsOutlastTheDeviceUntilTheyAreRestored) {
  const Bytes defaults = Ask(15031);
  EXPECT_EQ(DwordAt(defaults, 0), 524288U);
  EXPECT_EQ(Send(15032, EscapeRecord(two_ids_each_).Dword(16, 0xFFFFFFFF)), 28);
  ClosePdev();
  // The last graphic number is limited to 65535, so 0xFFFFFFFF reads back as that.
  EXPECT_EQ(Ask(15031), EscapeRecord(two_ids_each_).Dword(16, 65535).GetBytes());
  EXPECT_EQ(Send(11020, WordRecord(2)), 1);
  ClosePdev();
  EXPECT_EQ(Ask(15031), defaults);
}

TEST_F(CacheEscapes, AKeyFromTheTableFindsItsRecord) {
  StoreFormat();
  const uint32_t key = DwordAt(Ask(15033), 16);
  // Action 0 prints the record, 1 deletes it, 2 sets its keep flag and 3 clears the flag.
  const auto act = [this](uint32_t record, int action) {
    ClosePdev();
    EXPECT_EQ(Send(15034, DwordRecord(record).Dword(4, action)), 0);
    return TakeLines();
  };
  const auto is_kept = [this] { return Dpl().GetCacheEngine()->RebuildTable().at(0)->keep; };

  EXPECT_EQ(act(key, 0), "<STX>L D11 rfmt0 Q0001 E ");
  act(key, 2);
  // No record has this key, so nothing is sent and the stored one stays.
  EXPECT_EQ(act(key + 1, 1), "");
  EXPECT_TRUE(is_kept());
  act(key, 3);
  EXPECT_FALSE(is_kept());
  EXPECT_EQ(act(key, 1), "<STX>xCLfmt0 ");
  EXPECT_EQ(CountSavedRecords(), 0);
}

TEST_F(CacheEscapes, RecordsAreFlushedOrForgotten) {
  // Command 0 deletes every number in both ranges, stored or not. Command 3 forgets the record
  // without sending anything, and 4 does so only for the module it names.
  const struct {
    EscapeRecord command;
    const char* sent;
    int left;
  } cases[] = {{WordRecord(0), "<STX>xCLfmt0 <STX>xCLfmt1 <STX>xCGgfx7 <STX>xCGgfx8 ", 0},
               {WordRecord(1), "", 1},
               {WordRecord(3), "", 0},
               {WordRecord(4).Dword(4, 'B'), "", 1},
               {WordRecord(4).Dword(4, 'C'), "", 0}};
  Send(15032, two_ids_each_);
  for (const auto& each : cases) {
    StoreFormat();
    EXPECT_EQ(Send(11020, each.command), 1);
    EXPECT_EQ(TakeLines(), each.sent);
    EXPECT_EQ(CountSavedRecords(), each.left);
  }
}

TEST_F(CacheEscapes, AnAutomaticFlushStartsTheJobFirst) {
  Send(15032, two_ids_each_);
  StoreFormat();
  Dpl().StartDoc();
  EXPECT_EQ(Send(11019, WordRecord(2026).Word(2, 3).Word(4, 14).Word(8, 1).Word(10, 0)), 1);
  PrintLine();
  // gfx8 is the last number to be flushed, so finding it right before the set-up shows that the
  // flush comes first.
  EXPECT_THAT(EndDocument(), HasSubstr("<STX>xCGgfx8 " + setup_));
  EXPECT_EQ(CountSavedRecords(), 0);
}

TEST_F(CacheEscapes, ARunningJobKeepsItsStoredFormat) {
  StartDocument(JobFlag::StaticFields);
  PrintBox();
  EXPECT_EQ(WordAt(Ask(15033), 4), 1);
  // None of these three requests, not even the keep flag, may take fmt0 from the running job or
  // spare it from deletion at the end.
  Send(15032, Ask(15031));
  Send(11020, WordRecord(1));
  Send(15034, DwordRecord(DwordAt(Ask(15033), 16)).Dword(4, 2));
  PrintLine();
  const std::string job = EndDocument();
  EXPECT_THAT(job, HasSubstr("rfmt0 "));
  EXPECT_THAT(job, testing::EndsWith("<STX>xCLfmt0 "));
}

}  // namespace
}  // namespace kestrun
