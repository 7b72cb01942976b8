// The driver's system classes on a platform that is not our stand-in.
#include <gtest/gtest.h>

#include <thread>

#include "fonts/encodings/CodePage.h"
#include "foundation/diagnostics/OExceptionHandler.h"
#include "foundation/system/OFile.h"
#include "foundation/system/OMutex.h"
#include "foundation/system/ORegistry.h"

namespace kestrun {
namespace {

// Out of line, so that the faults are real and the guard's frame is not theirs.
[[gnu::noipa]] void WriteTo(volatile int* address) { *address = 1; }
[[gnu::noipa]] int Divide(int dividend, int divisor) { return dividend / divisor; }

// Runs the work under the guard while holding a mutex. The result is 0 if the work finished, else
// the last error as the guard left it.
DWORD ErrorOfGuarded(void (*work)()) {
  OMutex mutex("", 0);
  SetLastError(0);
  const bool finished = OExceptionHandler("Test").Run(false, [&] {
    const OAutoLock lock(mutex);
    work();
    return true;
  });
  // Read before the thread below starts, since that may change the last error.
  const DWORD error = GetLastError();
  // It takes another thread to see whether the lock was released: a mutex lets its owner in again,
  // so a lock on this thread would succeed even if the fault had skipped the release.
  std::thread([&] { EXPECT_TRUE(OAutoLock(mutex).IsLocked()) << "the lock was kept"; }).join();
  return finished ? 0 : error;
}

TEST(Windows, TheGuardTurnsFaultsIntoErrorCodes) {
  EXPECT_EQ(ErrorOfGuarded([] { WriteTo(nullptr); }), 487u);
  EXPECT_EQ(ErrorOfGuarded([] { Divide(1, 0); }), 1359u);
  // The same code raised by software, without parameters that tell an address, must give the same
  // error as the real fault above.
  EXPECT_EQ(ErrorOfGuarded([] { RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr); }),
            487u);
  EXPECT_EQ(ErrorOfGuarded([] { throw std::bad_alloc(); }), 14u);
  EXPECT_EQ(ErrorOfGuarded([] {}), 0u);
}

TEST(Windows, RegistryValuesAndKeysComeAndGo) {
  const OString key = "CURRENT_USER:Software/Kestrun Test";
  ORegistry registry;
  registry.SetBasePath(key);
  // The slash separates key from value, and %2F is a slash within a key's name: this is the value
  // "Name" in the key "I-2/5", as the list of subkeys below confirms.
  ASSERT_TRUE(registry.SetString("I-2%2F5/Name", TEXT("\u5009\u5EAB")));
  ASSERT_TRUE(registry.SetStringList("Form:: List", {"a", "b"}));
  ASSERT_TRUE(registry.SetDword("Number", 1));

  EXPECT_EQ(registry.GetString("i-2%2F5/NAME").Wide(), TEXT("\u5009\u5EAB"));
  EXPECT_TRUE(registry.GetStringList("Form:: List") == OStringArray({"a", "b"}));
  EXPECT_EQ(registry.GetDword("Number", 0), 1u);
  // The default of 7 comes back instead of the stored 1, so a DWORD is not taken for a boolean.
  EXPECT_EQ(registry.GetBool("Number", 7), 7);
  EXPECT_TRUE(registry.GetSubKeyNames(key) == OStringArray({"I-2/5"}));

  EXPECT_TRUE(registry.DeleteKey(key, /*recursive=*/true));
  EXPECT_FALSE(registry.QueryKeyInfo(key));
}

TEST(Windows, ANamedMutexIsReentrantAndKeepsOtherThreadsOut) {
  const auto obtains = [] {
    OMutex mutex("Global\\Kestrun:Test", /*timeout_ms=*/20);
    return OAutoLock(mutex).IsLocked();
  };
  {
    OMutex mutex("Global\\Kestrun:Test", /*timeout_ms=*/20);
    const OAutoLock lock(mutex);
    ASSERT_TRUE(lock.IsLocked());
    // A second object of the same name gets in on the owning thread, while the other thread below
    // gives up after its 20 ms.
    EXPECT_TRUE(obtains());
    std::thread([&] { EXPECT_FALSE(obtains()); }).join();
  }
  // Succeeds only if both the outer lock and the nested one were released.
  std::thread([&] { EXPECT_TRUE(obtains()); }).join();
}

TEST(Windows, TextIsEncodedInTheSystemsCodePages) {
  // Code page 1251 has no byte for the second character, so its two characters yield one byte:
  // what cannot be encoded is dropped, not replaced. The last two cases give two bytes for one
  // character.
  const struct {
    uint16_t code_page;
    const WCHAR* text;
    const char* bytes;
  } cases[] = {
      {1252, TEXT("\u20AC\u00E9"), "\x80\xE9"},
      {1251, TEXT("\u0416\u00E9"), "\xC6"},
      {437, TEXT("\u00E9"), "\x82"},
      {932, TEXT("\u3042"), "\x82\xA0"},
      {936, TEXT("\u4E2D"), "\xD6\xD0"},
  };
  for (const auto& each : cases) {
    CodePage page;
    page.SetCodePage(each.code_page);
    EXPECT_EQ(page.Encode(each.text), each.bytes) << each.code_page;
  }
  EXPECT_EQ(OString("\x82\xA0", 932u).Wide(), TEXT("\u3042"));
}

TEST(Windows, AFileIsWrittenInANewFolderAndReadBack) {
  const OString path = "C:\\Kestrun Test\\Deep\\file";
  ASSERT_TRUE(CreateDirectoryTree("C:\\Kestrun Test\\Deep"));
  OFile(path, OFile::WriteAccess | OFile::OpenAlways).Write(AsBytes("a\nb"));
  // Larger than the 3 bytes written, so that a newline turned into CR LF would show up as a
  // fourth.
  Bytes bytes(8);
  bytes.resize(OFile(path, OFile::ReadAccess).Read(bytes));
  EXPECT_EQ(AsText(bytes), "a\nb");
  EXPECT_FALSE(CreateDirectoryTree(path));
}

}  // namespace
}  // namespace kestrun
