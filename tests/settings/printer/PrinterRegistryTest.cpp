/*
 * Checks where PrinterRegistry paths lead: how an alias in front of a colon becomes a full path,
 * how placeholders in brackets are filled in, and how a remote queue's values go to a copy under
 * the user's key.
 */
#include "settings/printer/PrinterRegistry.h"

#include "tests/settings/printer/support/PrinterTest.h"

namespace kestrun {
namespace {

using standin::RegistryValue;
using QueueRegistry = PrinterTest;

TEST_F(QueueRegistry, ResolvesAliasesAndPlaceholders) {
  // The slash, colon and percent sign would mean something else inside a path, so the expected
  // results hold them as %2F, %3A and %25.
  UseQueue({.name = u"Dock 2/A", .port = u"COM1:", .driver_name = u"100% DPL"});
  const std::string print = "2:SYSTEM/CurrentControlSet/Control/Print";
  const std::string data = print + "/Printers/Dock 2%2FA/PrinterDriverData";
  // The first two have no colon and come back unchanged. The lower-case settings: shows that the
  // case of an alias does not matter.
  const std::pair<const char*, std::string> cases[] = {
      {"Settings", "Settings"},
      {"[PRINTER]", "[PRINTER]"},
      {"DATA:", data},
      {"settings:RFID", data + "/Settings/RFID"},
      {"SECURITY:", data + "/Security"},
      {"Cache:", data + "/Cache"},
      {"Fonts:A", data + "/Downloaded Fonts/A"},
      {"PRESETS:", data + "/Presets"},
      {"DEBUG:", data + "/Development"},
      {"PAPERSIZES:", data + "/Paper Sizes"},
      {"MODEL:FontGroup", data + "/Model/FontGroup"},
      {"STOCK:", "2:SOFTWARE/Kestrun/Drivers/Paper Sizes"},
      {"UserSettings:X", "1:SOFTWARE/Kestrun/Drivers/Printers/Dock 2%2FA/Settings/X"},
      {"MONITOR:[PORT]", print + "/Monitors/Kestrun Network Monitor/COM1%3A"},
      {"NETWORK:", "2:SOFTWARE/Kestrun/Drivers/Network/@WORKSTATION"},
      {"PNPDATA:", print + "/Printers/Dock 2%2FA/PnPData"},
      {"2:[OEM]/[MODEL]", "2:dt/100%25 DPL"},
  };
  const PrinterRegistry registry("Dock 2/A");
  for (const auto& [alias, expected] : cases) {
    OString path = alias;
    registry.ResolvePath(path);
    EXPECT_EQ(path, expected);
  }
}

// The process remembers resolutions, each for the kind of registry that made it.
TEST_F(QueueRegistry, AQueueWithoutNamesResolvesItsOwnAliases) {
  const ORegistry plain;
  const PrinterRegistry queue;
  // The second round asks again after both kinds have resolved the same path, so an answer
  // remembered for one must not serve the other.
  for (int again = 0; again < 2; ++again) {
    EXPECT_EQ(plain.SplitValuePath("", "STOCK:X")->key, "STOCK:");
    EXPECT_EQ(queue.SplitValuePath("", "STOCK:X")->key, "2:SOFTWARE/Kestrun/Drivers/Paper Sizes");
  }
}

TEST_F(QueueRegistry, QueuesWithNamesOutsideTheCodePageKeepTheirOwnValues) {
  // Neither name fits the code page; converted to it, the two could turn into the same replacement
  // characters and share one key.
  for (const std::u16string name : {u"\u5009\u5EAB", u"\u51FA\u8377"}) {
    standin::AddQueue({.name = name});
    PrinterRegistry(name).SetString("Settings:Name", name);
    EXPECT_EQ(standin::GetRegistryValue(standin::PrinterDataKey(name) + u"\\Settings", u"Name"),
              RegistryValue::String(name));
  }
}

TEST_F(QueueRegistry, ARemoteQueueUsesTheUsersCopyOfTheThreeStores) {
  UseQueue({.name = u"\\\\PS1\\Dock 2", .server = u"\\\\PS1"});
  const std::u16string copy = u"HKCU\\SOFTWARE\\Kestrun\\Drivers\\@PS1\\";
  // The first four land in the PRINT:, LOCAL: and USER: stores of the user's copy; ENUM: is not
  // part of them and still goes to HKLM.
  const std::pair<const char*, std::u16string> cases[] = {
      {"Settings:RFID/V", copy + u"PRINT:\\Printers\\Dock 2\\PrinterDriverData\\Settings\\RFID"},
      {"GLOBAL:V", copy + u"LOCAL:\\Global Settings"},
      {"UserSettings:V", copy + u"USER:\\Printers\\Dock 2\\Settings"},
      {"LOCAL_MACHINE:software/kestrun/drivers/K/V", copy + u"LOCAL:\\K"},
      {"ENUM:USB/V", u"HKLM\\SYSTEM\\CurrentControlSet\\Enum\\USB"},
  };
  const PrinterRegistry original("\\\\PS1\\Dock 2");
  // The test works through a copy, so the redirection must survive copying a registry object.
  const PrinterRegistry registry = original;
  for (const auto& [path, key] : cases) {
    registry.SetDword(path, 5);
    EXPECT_EQ(standin::GetRegistryValue(key, u"V"), RegistryValue::Dword(5)) << path;
    EXPECT_EQ(registry.GetDword(path, 0), 5U) << path;
  }
}

}  // namespace
}  // namespace kestrun
