/*
 * Drives the event log against a simulated registry, clock, event service, file and debugger, and
 * reads back what arrived there. A log takes its mask from the registry when it is made, so most
 * tests call SetMask before MakeLog; one moves the clock to have it read again. Bit 0x04000000 of
 * the mask switches on the file and bit 0x08000000 the copy to the debugger, while events are
 * reported whatever the mask holds.
 */
#include "foundation/diagnostics/OEventLog.h"

#include <gmock/gmock.h>

#include <thread>

#include "foundation/containers/ByteReader.h"
#include "foundation/system/OMutex.h"
#include "standin/kernel/Controls.h"
#include "tests/foundation/support/Printers.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using standin::GetRegistryValue;
using standin::RegistryValue;

constexpr WideView kMasks = u"HKLM\\Software\\Kestrun\\Drivers\\DebugLogMasks";
constexpr WideView kSource =
    u"HKLM\\SYSTEM\\CurrentControlSet\\Services\\Eventlog\\Application\\My Log";
constexpr WideView kSystemSource =
    u"HKLM\\SYSTEM\\CurrentControlSet\\Services\\Eventlog\\System\\My Log";
// The space in the log's name becomes an underscore in the file's name.
constexpr WideView kFile = u"C:\\Log Files\\My_Log.txt";

class OEventLogTest : public StandInTest {
 protected:
  static void SetMask(uint32_t mask) {
    standin::SetRegistryValue(kMasks, u"Mask", RegistryValue::Dword(mask));
  }
  static OEventLog MakeLog() { return {"My Log", "Mask"}; }
  // Makes a new log for each call, so the mask and the source are looked up afresh. Tests that
  // depend on what a log remembers must keep one object instead.
  static bool Warn(const OString& text) {
    return MakeLog().WriteEvent(EventType::Warning, text, 0, LogLevel::FromType);
  }
};

TEST_F(OEventLogTest, AnUnusableMaskIsReplacedByTheDefault) {
  standin::SetRegistryValue(kMasks, u"Mask", RegistryValue::Binary({1, 0}));
  OEventLog log = MakeLog();
  EXPECT_TRUE(log.IsEnabled(LogLevel::Errors));
  EXPECT_FALSE(log.IsEnabled(LogLevel::DetailInfoA));
  // The default is also written back over the bad value. It joins the levels of errors, warnings
  // and information: 0x80000000, 0x40000000 and 0x20000000.
  EXPECT_EQ(GetRegistryValue(kMasks, u"Mask"), RegistryValue::Dword(0xE0000000));
}

TEST_F(OEventLogTest, TheMaskIsReadAgainAfterFiveSecondsEvenAcrossTheClocksWrap) {
  // The 32-bit tick count wraps 256 ms from here, so after 5000 ms it reads 4744. Elapsed time
  // must come from an unsigned difference, since comparing the two readings directly would go
  // wrong.
  standin::SetTickCount(0xFFFFFF00);
  OEventLog log = MakeLog();
  SetMask(1);
  standin::AdvanceClock(5000);
  EXPECT_FALSE(log.IsEnabled(LogLevel::DetailInfoA));
  standin::AdvanceClock(1);
  EXPECT_TRUE(log.IsEnabled(LogLevel::DetailInfoA));
}

TEST_F(OEventLogTest, EventsAreReportedWhateverTheMask) {
  SetMask(0);
  const std::tuple<EventType, DWORD, uint64_t> cases[] = {
      {EventType::Error, 0xCFFF0300, 0x80000000},
      {EventType::Warning, 0x8FFF0200, 0x40000000},
      {EventType::Information, 0x4FFF0100, 0x20000000},
  };
  for (const auto& [type, id, level] : cases) {
    ASSERT_TRUE(MakeLog().WriteEvent(type, "text", 2, LogLevel::FromType));
    const standin::LoggedEvent event = standin::LoggedEvents().back();
    EXPECT_EQ(std::tie(event.source, event.text, event.category, event.id),
              std::tuple(u"My Log", u"text", 2, id));
    // Seven slots of eight bytes each; the fourth carries the level that FromType derived from the
    // event type.
    ASSERT_EQ(event.data.size(), 56U);
    const auto slots = ByteReader(event.data).PaddedAt<std::array<uint64_t, 7>>(0);
    EXPECT_THAT(slots, ::testing::ElementsAre(3, kStartTicks, ::testing::Ne(0), level,
                                              GetCurrentThreadId(), GetCurrentProcessId(), 0));
  }
  // The mask has no file bit, so the events leave no file behind.
  EXPECT_FALSE(standin::FileContents(kFile));
}

TEST_F(OEventLogTest, TheSourceIsRegisteredOnlyWhenItIsNew) {
  standin::CreateRegistryKey(kSystemSource);
  Warn("first");
  const auto module = RegistryValue::String(u"C:\\Windows\\System32\\qvevtmsg.dll");
  EXPECT_EQ(GetRegistryValue(kSource, u"EventMessageFile"), module);
  EXPECT_EQ(GetRegistryValue(kSource, u"CategoryMessageFile"), module);
  EXPECT_EQ(GetRegistryValue(kSource, u"TypesSupported"), RegistryValue::Dword(7));
  EXPECT_EQ(GetRegistryValue(kSource, u"CategoryCount"), RegistryValue::Dword(2));
  // Registering the source under Application removes the key of the same name under System.
  EXPECT_FALSE(standin::RegistryKeyExists(kSystemSource));

  // A changed value shows whether the second log writes the registration again; it must leave an
  // existing one alone.
  standin::SetRegistryValue(kSource, u"EventMessageFile", RegistryValue::String(u"other"));
  Warn("second");
  EXPECT_EQ(GetRegistryValue(kSource, u"EventMessageFile"), RegistryValue::String(u"other"));
  standin::DenyRegistryWrites(u"HKLM");
  // Being unable to write to the registry does not stop the event itself.
  EXPECT_TRUE(Warn("third"));
}

TEST_F(OEventLogTest, TheFileGetsAnAnsiLineForEachEventEvenWithoutASource) {
  SetMask(0x04000000);
  // The third number is the day of the week and the fourth the day of the month, hence 03/05/2024.
  standin::SetLocalTime({2024, 3, 2, 5, 14, 7, 9, 0});
  EXPECT_TRUE(Warn(u"caf\u00E9"));
  standin::FailAlways("RegisterEventSourceW");
  // The result tells whether the event was reported, yet the line still goes to the file.
  EXPECT_FALSE(Warn("a\r\nb"));
  char thread[9];
  std::snprintf(thread, sizeof thread, "%08X", GetCurrentThreadId());
  const std::string head =
      std::string("03/05/2024 14:07:09, My Log, Warnings, Thread:0x") + thread + ", ";
  // Each line feed gets a carriage return in front, even one that already has it, so "a\r\nb" is
  // stored as "a\r\r\nb".
  EXPECT_EQ(standin::FileContents(kFile), head + "caf\xE9\r\n" + head + "a\r\r\nb\r\n");
}

TEST_F(OEventLogTest, TheFileIsNotTouchedWhileAnotherWriterHoldsItsMutex) {
  SetMask(0x04000000);
  standin::LimitWaits(1);
  OMutex mutex("Kestrun File Log Mutex for My Log", 0);
  const OAutoLock held(mutex);
  // The event is written from a second thread because a Windows mutex lets its owner in again
  // without waiting. Failing to reach the file does not make the result false.
  std::thread([] { EXPECT_TRUE(Warn("text")); }).join();
  EXPECT_FALSE(standin::FileContents(kFile));
  EXPECT_EQ(standin::DebuggerOutput(),
            u"OEventLog::WriteEventToFile Unable to open C:\\KestrunLogs\\EventLog.txt\n");
}

TEST_F(OEventLogTest, ALogWaitsOnceForAFileMutexThatAnotherProgramHolds) {
  SetMask(0x04000000);
  standin::LimitWaits(1);
  OEventLog log = MakeLog();
  {
    OMutex mutex("Kestrun File Log Mutex for My Log", 0);
    const OAutoLock held(mutex);
    std::thread([&] {
      for (const char* text : {"one", "two", "three"}) {
        EXPECT_TRUE(log.WriteEvent(EventType::Warning, text, 0, LogLevel::FromType));
      }
    }).join();
  }
  // Three events cost one wait: after the first timeout the log skips the file while the mutex
  // stays held.
  EXPECT_EQ(standin::TimedOutWaitCount(), 1);
  EXPECT_FALSE(standin::FileContents(kFile));
  // The same log object takes up the file again once the mutex is free.
  EXPECT_TRUE(log.WriteEvent(EventType::Warning, "four", 0, LogLevel::FromType));
  EXPECT_THAT(standin::FileContents(kFile).value_or(""), ::testing::EndsWith("four\r\n"));
}

TEST_F(OEventLogTest, TracesAndReportsAreCopiedToTheDebuggerOnRequest) {
  // No mask is set yet, so this text is logged as an error but does not show up in the debugger's
  // output.
  MakeLog().WriteDebug("unseen", 0);
  SetMask(0x08000000);
  standin::SetTickCount(12345);
  MakeLog().WriteTrace("trace", 0, LogLevel::DetailInfoA);
  standin::SetTickCount(4294967005);
  MakeLog().WriteDebug("report", 0);
  // The stamp is the tick count in seconds, with seven digits before the point and three after:
  // 12345 ms gives 0000012.345.
  EXPECT_EQ(standin::DebuggerOutput(), u"0000012.345: trace\n4294967.005: report\n");
  EXPECT_EQ(standin::LoggedEvents().at(1).text, u"trace");
  EXPECT_THAT(standin::LoggedErrors(),
              ::testing::ElementsAre("0001000.000: unseen", "4294967.005: report"));
}

TEST_F(OEventLogTest, NamesSingleLevels) {
  // Only a single known bit has a name: 0x3 is two levels at once, and 0x08000000 is a switch
  // rather than a level.
  const std::pair<uint32_t, const char*> cases[] = {
      {0x1, "DetailInfoA"},       {0x400, "DetailInfoK"},  {0x8000, "DetailInfoP"},
      {0x10000000, "DetailInfo"}, {0, "Unknown"},          {0x3, "Unknown"},
      {0x10000, "Unknown"},       {0x08000000, "Unknown"},
  };
  for (const auto& [level, name] : cases) EXPECT_EQ(OEventLog::GetLevelName(LogLevel{level}), name);
  constexpr std::string_view kDetailLetters = "ABCDEFGHIJKLMNOP";
  // Bit 0 is A and bit 15 is P, so 0x400, which is bit 10, is K.
  for (size_t bit = 0; bit < kDetailLetters.size(); ++bit) {
    EXPECT_EQ(OEventLog::GetLevelName(LogLevel{1U << bit}),
              "DetailInfo" + std::string(1, kDetailLetters[bit]));
  }
}

}  // namespace
}  // namespace kestrun
