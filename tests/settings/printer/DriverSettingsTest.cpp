/*
 * Checks that DriverSettings answers from memory after the first question, which defaults it
 * gives, and when a default must not be remembered.
 */
#include "settings/printer/DriverSettings.h"

#include <thread>

#include "tests/settings/printer/support/PrinterTest.h"

namespace kestrun {
namespace {

using CachedSettings = PrinterTest;

TEST_F(CachedSettings, ValuesOfTheWrongSizeGiveTheDefaults) {
  // A DWORD here and a bool on the next line have sizes that the two getters do not accept.
  Registry().SetDword("Settings:Disable Copies Limit", 1);
  Registry().SetBool("Settings:Specifications/Tracking", 2);
  const DriverSettings settings(Registry());
  EXPECT_FALSE(settings.GetDisableCopiesLimit());
  EXPECT_EQ(settings.GetSpecificationsTracking(), 0);
  EXPECT_TRUE(settings.GetDataFontsOfficeCompatibility());
  EXPECT_EQ(settings.GetFunctionCharacter(), '^');
}

TEST_F(CachedSettings, AnswersFromMemoryUntilThePrinterIsSetAgain) {
  Registry().SetString("Settings:Function Character", "~x");
  Registry().SetInt("Settings:Specifications/Printable Width", -104000);
  Registry().SetBool("Settings:Specifications/Override", 2);
  DriverSettings settings(Registry());
  EXPECT_EQ(settings.GetFunctionCharacter(), '~');
  EXPECT_EQ(settings.GetSpecificationsPrintableWidth(), -104000);
  EXPECT_TRUE(settings.GetSpecificationsOverride());
  EXPECT_EQ(settings.GetString("Absent", "first"), "first");

  Registry().SetString("Settings:Function Character", "");
  EXPECT_EQ(settings.GetFunctionCharacter(), '~');
  // Even the default of an absent value is remembered from the first question, so the new default
  // is ignored.
  EXPECT_EQ(settings.GetString("Absent", "second"), "first");

  settings.SetPrinter(Registry());
  // An empty stored string means no function character, not the default '^'.
  EXPECT_EQ(settings.GetFunctionCharacter(), '\0');
}

TEST_F(CachedSettings, ADefaultGivenForWantOfTheMutexIsNotRemembered) {
  Registry().SetString("Settings:Function Character", "~");
  EXPECT_EQ(DriverSettings().GetFunctionCharacter(), '^');

  const DriverSettings settings(Registry());
  {
    // A second object for the same printer shares its mutex. The question comes from another
    // thread because a Windows mutex does not block the thread that owns it, and the wait limit
    // lets it give up.
    const PrinterRegistry other = Registry();
    const OAutoLock held(other.GetMutex());
    standin::LimitWaits(10);
    std::jthread([&] { EXPECT_EQ(settings.GetFunctionCharacter(), '^'); }).join();
  }
  EXPECT_EQ(settings.GetFunctionCharacter(), '~');
}

}  // namespace
}  // namespace kestrun
