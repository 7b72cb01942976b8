/*
 * Runs failing work under a guard and checks the two things that come out of it: the thread's last
 * error and the logged text. Fail sets up a guard, lets it end and only then reads the error;
 * LastReport fetches the newest logged text, which the tests compare with one put together from
 * Head, kCaught and a line about the dump. C++ exceptions leave no dump, while structured ones
 * take the next free dump number. Simulated system calls can be made to fail, so the fallback
 * paths run as well.
 */
#include "foundation/diagnostics/OExceptionHandler.h"

#include <gmock/gmock.h>

#include <functional>
#include <thread>

#include "foundation/containers/ByteReader.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Work = std::function<void()>;

constexpr char kDumpFolder[] = "C:\\ProgramData\\Kestrun\\Drivers\\Dump\\";
constexpr char kCaught[] = "Caught in [DrvTest]\r\n";
constexpr char kNoDump[] = "Attemped to generate minidump file but failed\r\n";

// The number is passed as four digits: "0001" gives qvcrash_0001.dmp in the dump folder.
std::u16string DumpPath(const std::string& number) {
  return standin::ToUtf16(kDumpFolder + ("qvcrash_" + number) + ".dmp");
}

std::string DumpLine(const std::string& number) {
  return "MiniDump File: " + standin::ToUtf8(DumpPath(number)) + "\r\n";
}

// Returns work that raises the code when it is run, not at once, so that the exception starts
// inside the guard.
Work Raising(DWORD code) {
  return [code] { RaiseException(code, EXCEPTION_NONCONTINUABLE, 0, nullptr); };
}

class Guard : public StandInTest {
 protected:
  // Runs `work`, which must fail, as an entry point does; answers the last error.
  static DWORD Fail(const Work& work) {
    {
      // The inner block ends the guard, and releases its log, before the last error is read.
      // Reading it earlier would miss what the guard's end does to it.
      OExceptionHandler guard("DrvTest");
      guard.SetEventLog(std::make_shared<OEventLog>("Log", "Log"));
      // The first argument is the result to give when the work fails. The work itself would return
      // true, so false proves that the fallback was used.
      EXPECT_FALSE(guard.Run(false, [&] {
        work();
        return true;
      }));
    }
    return GetLastError();
  }

  static std::string LastReport() {
    return standin::LoggedErrors().at(standin::LoggedErrors().size() - 1);
  }
  static std::string Head(const std::string& text) {
    // The stamp is the simulated clock's starting time; a test that moves the clock cannot use
    // this helper.
    return "0001000.000: Error: " + text + "\r\n";
  }
};

TEST_F(Guard, PassesOnTheResultAndTheLastErrorOfWorkThatSucceeds) {
  const auto work = [] {
    SetLastError(87);
    return 5;
  };
  EXPECT_EQ(OExceptionHandler("DrvTest").Run(0, work), 5);
  EXPECT_EQ(GetLastError(), 87U);
  // Work that succeeds must cost no counted system call, since the guard surrounds normal work
  // too.
  EXPECT_EQ(standin::CallCount(), 0U);
}

TEST_F(Guard, ReportsWhateverIsThrown) {
  // Texts lose the white space around them, as " Not yours.\n" shows. Without a text the system's
  // message for the code is used, and a code unknown to the system, such as 99999, leaves it
  // empty. Error 0 would look like success, so it becomes 1359, as do exceptions that carry no
  // code of their own, apart from the lack of memory, which becomes 14.
  const std::tuple<Work, DWORD, std::string> cases[] = {
      {[] { throw OException(5, " Not yours.\n"); }, 5, "Not yours."},
      {[] { throw OException(0); }, 1359, "There was an internal error."},
      {[] { throw OException(99999); }, 99999, ""},
      {[] { throw std::bad_alloc(); }, 14, "There is not enough memory."},
      {[] { throw OStdException(std::string(40, 'x')); }, 1359, std::string(40, 'x')},
      {[] { throw OStdException(); }, 1359, "There was an internal error."},
      {[] { throw std::length_error("too long"); }, 1359, "too long"},
      {[] { throw 42; }, 1359, "There was an internal error."},
  };
  for (const auto& [work, error, text] : cases) {
    EXPECT_EQ(Fail(work), error);
    EXPECT_EQ(LastReport(), Head(text) + kCaught);
  }
  // One report for each case, so no failure was logged twice.
  EXPECT_EQ(standin::LoggedErrors().size(), std::size(cases));
}

TEST_F(Guard, AppendsDetailsAsAStackTrace) {
  OException exception(5, "Text");
  exception.SetDetails("frames");
  Fail([&] { throw exception; });
  EXPECT_EQ(LastReport(), Head("Text") + kCaught + "\nStackTrace:\n\nframes");
}

TEST_F(Guard, TranslatesStructuredExceptions) {
  // Several codes may share one error and text. Those without a meaning of their own get 1287, and
  // so does 1359 when it is raised without a crash record.
  const std::tuple<DWORD, DWORD, std::string> cases[] = {
      {0x80000002, 487, "An invalid address was used."},
      {0xC0000006, 487, "An invalid address was used."},
      {0xC000001D, 1359, "Illegal instruction."},
      {0xC000008C, 1287, "The cause of the failure is not known."},
      {0xC000008D, 1359, "Floating point error."},
      {0xC0000093, 1359, "Floating point error."},
      {0xC0000094, 1359, "Division by zero."},
      {0xC0000095, 534, "A result does not fit into 32 bits."},
      {0xC00000FD, 1001, "The stack has overflowed."},
      {1359, 1287, "The cause of the failure is not known."},
  };
  int number = 0;
  for (const auto& [code, error, text] : cases) {
    EXPECT_EQ(Fail(Raising(code)), error);
    // Earlier dumps stay in place, so each case takes the next number. The fixed "000" gives four
    // digits only for numbers up to 9, which the ten cases just reach.
    EXPECT_EQ(LastReport(), Head(text) + kCaught + DumpLine("000" + std::to_string(number++)));
  }
}

TEST_F(Guard, ReportsThePlaceInTheCrashRecord) {
  const auto give_up = [](const std::string& message) {
    return Fail([&] {
      // The address of the crash record travels as the exception's only argument, which is how the
      // guard finds the function, file and line to report.
      const auto record = reinterpret_cast<ULONG_PTR>(SetCrashInfo(2735, "Run", "file", message));
      RaiseException(ERROR_INTERNAL_ERROR, EXCEPTION_NONCONTINUABLE, 1, &record);
    });
  };
  EXPECT_EQ(give_up(""), 1359U);
  EXPECT_EQ(LastReport(), Head("There was an internal error.") +
                              "Function: Run in file (2735)\r\n" + kCaught + DumpLine("0000"));
  give_up(std::string(300, 'x'));
  // The message is cut to 259 characters. Head puts a line end straight after them, so a longer
  // text would not match.
  EXPECT_THAT(LastReport(), HasSubstr(Head(std::string(259, 'x'))));

  // Address 8 holds no record. The guard must survive looking there and treat the exception as one
  // of unknown cause.
  const ULONG_PTR no_record = 8;
  EXPECT_EQ(Fail([&] { RaiseException(ERROR_INTERNAL_ERROR, 0, 1, &no_record); }), 1287U);
}

TEST_F(Guard, EachThreadHasItsOwnCrashRecord) {
  Fail([] {
    const auto record = reinterpret_cast<ULONG_PTR>(SetCrashInfo(1, "Mine", "file"));
    // The other thread fills its record after this one and is finished before the exception is
    // raised, so a shared record would surely show "Theirs".
    std::thread([] { SetCrashInfo(2, "Theirs", "file"); }).join();
    RaiseException(ERROR_INTERNAL_ERROR, EXCEPTION_NONCONTINUABLE, 1, &record);
  });
  EXPECT_THAT(LastReport(), HasSubstr("Function: Mine in file (1)"));
}

TEST_F(Guard, ALogThatFailsInWritingAndClosingLeavesTheErrorAlone) {
  struct BrokenLog : OEventLog {
    BrokenLog() : OEventLog("Log", "Log") {}
    // The log dies with the guard and changes the last error on its way out, so the guard has to
    // set error 5 after letting the log go.
    ~BrokenLog() override { SetLastError(ERROR_INVALID_HANDLE); }
    bool WriteEvent(EventType, const OString&, uint16_t, LogLevel) override {
      // Thrown while the guard is already reporting a failure; it must not escape from there.
      throw std::bad_alloc();
    }
  };
  {
    OExceptionHandler guard("DrvTest");
    guard.SetEventLog(std::make_shared<BrokenLog>());
    guard.Run([] { throw OException(5); });
  }
  EXPECT_EQ(GetLastError(), 5U);
}

TEST_F(Guard, NestsAndObeysItsFlags) {
  const DWORD error = Fail([] {
    {
      // With no flags set the guard still stops the exception, but it neither logs it nor touches
      // the last error, which stays 7.
      OExceptionHandler inner("Inner", /*flags=*/0);
      inner.SetEventLog(std::make_shared<OEventLog>("Log", "Log"));
      SetLastError(7);
      inner.Run([] { throw OException(5, "Quiet"); });
    }
    EXPECT_EQ(GetLastError(), 7U);
    // Raised after the inner guard has ended, to show that the outer one can still translate
    // faults.
    Raising(EXCEPTION_ACCESS_VIOLATION)();
  });
  EXPECT_EQ(error, 487U);
  // A single report, the outer guard's, shows that "Quiet" was never logged.
  EXPECT_THAT(standin::LoggedErrors(), ElementsAre(HasSubstr(kCaught)));
  // The call returns the translator set before; null means that the guards took theirs away again.
  EXPECT_EQ(SetFaultTranslator(nullptr), nullptr);
}

TEST_F(Guard, ADumpTakesTheFirstFreeNumberAndOverwritesNothing) {
  // With 0000 and 0002 taken, the two dumps must go to the gaps, 0001 and then 0003.
  standin::PutFile(DumpPath("0000"), "kept");
  standin::PutFile(DumpPath("0002"), "kept");
  // A dump that another process is writing cannot even be opened.
  const KernelHandle busy(
      CreateFileW(DumpPath("0000").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  Fail(Raising(EXCEPTION_ACCESS_VIOLATION));
  Fail(Raising(EXCEPTION_INT_OVERFLOW));
  EXPECT_THAT(standin::LoggedErrors(),
              ElementsAre(HasSubstr(DumpLine("0001")), HasSubstr(DumpLine("0003"))));
  EXPECT_EQ(standin::FileContents(DumpPath("0002")), "kept");
  const std::string dump = standin::FileContents(DumpPath("0001")).value();
  // Of the three values from offset 4, the second is the thread that failed and the third the code
  // it raised.
  EXPECT_THAT((ByteReader(AsBytes(dump)).PaddedAt<std::array<DWORD, 3>>(4)),
              ElementsAre(0x65, GetCurrentThreadId(), 0xC0000005));
}

TEST_F(Guard, PrefersTheConfiguredDumpLibrary) {
  constexpr WideView kChosen = u"C:\\Tools\\dbghelp.dll";
  standin::SetRegistryValue(u"HKLM\\Software\\Kestrun\\Drivers\\Debug", u"dbghelp",
                            standin::RegistryValue::String(kChosen));
  // The chosen library does not exist yet, so this run falls back to the system's copy. The next
  // run finds it and asks for no other.
  Fail(Raising(EXCEPTION_ACCESS_VIOLATION));
  standin::PutFile(kChosen, "");
  Fail(Raising(EXCEPTION_ACCESS_VIOLATION));
  EXPECT_THAT(standin::RequestedLibraries(),
              ElementsAre(kChosen, u"C:\\Windows\\System32\\dbghelp.dll", u"Shell32.dll", kChosen,
                          u"Shell32.dll"));
}

TEST_F(Guard, SaysWhenNoDumpCouldBeWritten) {
  // Each of these calls is needed for a dump. When one fails, the report says so in place of the
  // dump's path, and the error and text stay those of the exception.
  for (const char* call : {"LoadLibraryW", "GetProcAddress", "SHGetFolderPathW", "CreateDirectoryW",
                           "CreateFileW", "MiniDumpWriteDump"}) {
    standin::FailAlways(call);
    EXPECT_EQ(Fail(Raising(EXCEPTION_INT_DIVIDE_BY_ZERO)), 1359U);
    EXPECT_EQ(LastReport(), Head("Division by zero.") + kCaught + kNoDump) << call;
    standin::StopFailing();
  }
}

TEST_F(Guard, SetsTheErrorAndLeaksNothingWhicheverCallFails) {
  // Fails the first system call, then the second, and so on, until a pass ends in which no call
  // was left to fail. The test for 1 lets the loop start before there is a failure to ask about.
  for (size_t nth = 1; nth == 1 || !standin::LastFailedFunction().empty(); ++nth) {
    // A fresh start for each pass keeps the calls in the same order, so the nth call is the next
    // one along.
    standin::Reset();
    standin::FailNthCall(nth);
    EXPECT_EQ(Fail(Raising(EXCEPTION_ACCESS_VIOLATION)), 487U) << standin::LastFailedFunction();
    EXPECT_EQ(standin::OpenHandleCount() + standin::HeldLockCount(), 0)
        << standin::LastFailedFunction();
  }
}

// A sanitizer keeps real faults for itself.
#ifndef KESTRUN_SANITIZED

int Recurse(int depth) { return depth < 0 ? 0 : Recurse(depth + 1) + 1; }

TEST_F(Guard, SurvivesRealFaults) {
  // Volatile keeps the compiler from foreseeing the fault and removing it; the same holds for the
  // zero below.
  int* volatile nowhere = nullptr;
  volatile int zero = 0;
  const auto resource = std::make_shared<int>(7);
  EXPECT_EQ(Fail([&] {
              const auto held = resource;
              *nowhere = 1;
            }),
            487U);
  // The copy held by the failing work is gone, so its destructor ran although the exception came
  // from the processor.
  EXPECT_EQ(resource.use_count(), 1);
  EXPECT_EQ(Fail([&] { zero = *resource / zero; }), 1359U);
  // The overflow happens on a thread that ends straight after, which leaves the stack of the
  // test's own thread alone.
  std::thread([] { EXPECT_EQ(Fail([] { Recurse(0); }), 1001U); }).join();
  EXPECT_THAT(standin::LoggedErrors(),
              ElementsAre(Head("An invalid address was used.") + kCaught + DumpLine("0000"),
                          Head("Division by zero.") + kCaught + DumpLine("0001"),
                          Head("The stack has overflowed.") + kCaught + DumpLine("0002")));
}

#endif

}  // namespace
}  // namespace kestrun
