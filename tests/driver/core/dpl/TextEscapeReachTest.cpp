// Document text may shape its own job, but reaches nothing of the process's and changes nothing
// that the printer's later jobs find.
#include <gmock/gmock.h>

#include <functional>

#include "foundation/diagnostics/DamagedData.h"
#include "settings/printer/PrinterEventLog.h"
#include "standin/kernel/Controls.h"
#include "standin/kernel/Failures.h"
#include "tests/driver/core/base/support/EscapeRecord.h"
#include "tests/driver/core/dpl/support/DplJobTest.h"
#include "tests/printticket/support/TicketBlock.h"

namespace kestrun {
namespace {

class TextEscapeReach : public DplJobTest {
 protected:
  TextEscapeReach() { UseDplModel("[Model]\n~Cache.Size.Default=512\n"); }

  // Leaves format 0 in the printer and in the settings, and a new device context.
  void StoreFormat() {
    PrintBoxDocument(JobFlag::CacheFormats);
    ClosePdev();
    TakeLines();
  }
  uint32_t FirstRecordKey() {
    const Bytes table = AskEscape(Dpl(), 15033);
    return DwordAt(table, 16);
  }
  // What the settings keep for later jobs, what the printer has been sent, the clock, and what
  // belongs to the process rather than to the job.
  std::string State() {
    std::string state;
    for (const char* value : {"Settings:Cache Size", "Settings:Format Cache:: ID Max",
                              "Settings:Graphic Cache:: ID Max", "Cache:Last Automatic Flush",
                              "Cache:Format Cache:: Count"})
      state += std::to_string(Registry().GetDword(value, 12345)) + " ";
    state += TakeLines() + " ";
    state += std::to_string(GetTickCount()) + " ";
    state += std::to_string(Dpl().GetDriverLayer().GetApplicationValue()) + " ";
    for (const uint32_t word : ticket_.GetHeader()) state += std::to_string(word) + " ";
    return state;
  }

  TicketBlock ticket_;
};

TEST_F(TextEscapeReach, TextCannotUseWhatOnlyTheApplicationMay) {
  const ByteView ticket_name = BytesOf(TEXT("ticket block"));
  const struct {
    uint32_t code;
    std::function<EscapeRecord()> record;
  } cases[] = {
      {15032,
       [] { return EscapeRecord(28).Dword(0, 0xFFFFFFFF).Dword(8, 0xFFFF).Dword(16, 0xFFFF); }},
      {11020, [] { return WordRecord(0); }},  // flush
      {11020, [] { return WordRecord(2); }},  // the model's defaults
      {11020, [] { return WordRecord(3); }},  // forget
      {11019, [] { return WordRecord(2026).Word(2, 3).Word(4, 14).Word(8, 1).Word(10, 0); }},
      {15034, [this] { return DwordRecord(FirstRecordKey()).Dword(4, 1); }},
      {16001, [] { return DwordRecord(1).Dword(4, 3); }},
      {19902, [] { return EscapeRecord().Dword(0, 1).Dword(4, 2); }},
      {12011, [&] { return EscapeRecord().Put(0, ticket_name); }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.code);
    Registry().SetDword("Settings:Cache Size", 4096);
    StoreFormat();
    ticket_.SetHeader({1, 34, 0, 24, 10, 7});
    const EscapeRecord record = each.record();
    const DamagedDataLogScope scope(Dpl().GetDriverLayer().GetEventLog().get());
    const std::string before = State();

    standin::FailAlways("OpenFileMappingW");
    EXPECT_TRUE(Dpl().ExecuteTextEscape(record.InText(static_cast<uint16_t>(each.code)), {}));
    EXPECT_EQ(standin::LastFailedFunction(), "");
    standin::StopFailing();
    EXPECT_EQ(State(), before);
    EXPECT_THAT(standin::LoggedErrors(),
                testing::Contains(testing::HasSubstr("only the application")));

    Dpl().Escape(each.code, record, {});
    EXPECT_NE(State(), before);
    ClosePdev();
  }
}

TEST_F(TextEscapeReach, TextStillShapesItsOwnJob) {
  StartDocument();
  Dpl().ExecuteTextEscape(WordRecord(3).InText(17), {});
  PrintBox();
  EXPECT_THAT(EndDocument(), testing::HasSubstr("Q0003"));
}

}  // namespace
}  // namespace kestrun
