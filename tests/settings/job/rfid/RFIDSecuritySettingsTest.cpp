/*
 * Loads and saves security settings through a simulated registry and compares both the settings
 * and the raw stored values. The fixture reads and writes one key directly, so a test can prepare
 * what Load finds and inspect what Save leaves. Lock and unlock passwords fall back on Access
 * Password when they have no readable value, and the password tests follow that rule through
 * protection, a changed machine key and failing calls.
 */
#include "settings/job/rfid/RFIDSecuritySettings.h"

#include "tests/settings/printer/support/PrinterTest.h"

namespace kestrun {
namespace {

using standin::RegistryValue;

class RFIDSecurity : public PrinterTest {
 protected:
  void Store(std::u16string_view name, RegistryValue value) {
    standin::SetRegistryValue(key_, name, std::move(value));
  }
  std::optional<RegistryValue> Stored(std::u16string_view name) const {
    return standin::GetRegistryValue(key_, name);
  }

  static RFIDSecuritySettings Load() {
    RFIDSecuritySettings settings;
    settings.Load(Registry());
    return settings;
  }

  // "LOCK/UNLOCK/KILL".
  static OString Passwords(const RFIDSecuritySettings& settings) {
    return settings.GetLockPassword() + '/' + settings.GetUnlockPassword() + '/' +
           settings.GetKillPassword();
  }

  const std::u16string key_ = standin::PrinterDataKey() + u"\\Settings\\RFID";
};

TEST_F(RFIDSecurity, EveryValueIsReadAndWrittenUnderItsName) {
  // With nothing stored this is true, so the table below stores 0 to tell a value that was read
  // from the default.
  EXPECT_TRUE(Load().GetWriteProtocolControl());
  const std::pair<const char16_t*, RegistryValue> values[] = {
      {u"EPC Access", RegistryValue::Dword(0x10001)},
      {u"User Access", RegistryValue::Dword(2)},
      {u"TID Access", RegistryValue::Dword(3)},
      {u"Access Access", RegistryValue::Dword(4)},
      {u"Kill Access", RegistryValue::Dword(5)},
      {u"ISO15693 EAS", RegistryValue::Dword(6)},
      {u"Permalock Mode", RegistryValue::Dword(7)},
      {u"Starting Lock Section", RegistryValue::Dword(8)},
      {u"Number of Sections", RegistryValue::Dword(9)},
      {u"Write PC Action", RegistryValue::Dword(10)},
      {u"Set Kill Password", RegistryValue::Binary({1})},
      {u"Security Settings Changed", RegistryValue::Binary({1})},
      {u"Write Protocol Control", RegistryValue::Binary({0})},
  };
  for (const auto& [name, value] : values) Store(name, value);
  const RFIDSecuritySettings settings = Load();
  EXPECT_EQ(settings.GetAccess(RFIDMemoryBank::Epc), 0x10001U);
  EXPECT_EQ(settings.GetAccess(RFIDMemoryBank::Tid), 3U);
  EXPECT_EQ(settings.GetIso15693Eas(), 6U);
  EXPECT_EQ(settings.GetPermalockMode(), 7U);

  // Without this, the values stored above would pass for ones that Save wrote.
  standin::RemoveRegistryKey(key_);
  settings.Save(Registry());
  for (const auto& [name, value] : values) EXPECT_EQ(Stored(name), value) << standin::ToUtf8(name);
}

TEST_F(RFIDSecurity, PlainAndInheritedPasswordsAreSavedProtected) {
  Store(u"Access Password", RegistryValue::String(u"AAAA1111"));
  // Lock and unlock have no entry yet, so both take the access password; kill has no such fallback
  // and stays empty.
  EXPECT_EQ(Passwords(Load()), "AAAA1111/AAAA1111/");
  Store(u"Unlock Password", RegistryValue::String(u"BBBB2222"));
  Load().Save(Registry());

  EXPECT_EQ(Stored(u"Access Password"), RegistryValue::String(u"AAAA1111"));
  const RegistryValue unlock = Stored(u"Unlock Password").value();
  EXPECT_EQ(unlock.type, REG_BINARY);
  EXPECT_EQ(AsText(unlock.data).find(AsText(BytesOf(u"BBBB2222"))), std::string_view::npos);
  // Save gave Lock Password its own entry, so a later change of the access password no longer
  // reaches it.
  Store(u"Access Password", RegistryValue::String(u"other"));
  EXPECT_EQ(Passwords(Load()), "AAAA1111/BBBB2222/");
}

TEST_F(RFIDSecurity, PasswordsOfAnotherMachineCountAsAbsentAndSurviveASave) {
  RFIDSecuritySettings({{}, "11", "22", "33", true}).Save(Registry());
  const auto lock = Stored(u"Lock Password");
  const auto kill = Stored(u"Kill Password");
  standin::ChangeMachineKey();
  Store(u"Access Password", RegistryValue::String(u"AA"));

  const RFIDSecuritySettings settings = Load();
  // The passwords saved above can no longer be read: lock and unlock fall back on AA, and kill
  // comes back empty.
  EXPECT_EQ(Passwords(settings), "AA/AA/");
  settings.Save(Registry());
  EXPECT_EQ(Stored(u"Lock Password"), lock);
  EXPECT_EQ(Stored(u"Kill Password"), kill);
}

TEST_F(RFIDSecurity, OnlyAnUnreadablePasswordIsLeftOutOfASave) {
  const RegistryValue foreign = RegistryValue::Binary({1, 2, 3, 4});
  Store(u"Access Password", foreign);
  Store(u"Kill Password", foreign);

  const RFIDSecuritySettings settings = Load();
  EXPECT_EQ(Passwords(settings), "//");
  settings.Save(Registry());
  EXPECT_EQ(Stored(u"Access Password"), foreign);
  EXPECT_EQ(Stored(u"Kill Password"), foreign);
  // Both were absent rather than unreadable, so Save writes their empty values, and from then on
  // AA in Access Password no longer shows through.
  for (const char16_t* name : {u"Lock Password", u"Unlock Password"}) {
    ASSERT_TRUE(Stored(name)) << standin::ToUtf8(name);
    EXPECT_EQ(Stored(name)->type, REG_BINARY);
  }
  Store(u"Access Password", RegistryValue::String(u"AA"));
  EXPECT_EQ(Passwords(Load()), "//");
}

TEST_F(RFIDSecurity, NoSingleFailureLosesAPassword) {
  // Pass nth makes the nth call fail. The loop ends after the first pass in which no call failed,
  // when nth has gone past the last call of Load and Save.
  for (size_t nth = 1; nth == 1 || !standin::LastFailedFunction().empty(); ++nth) {
    standin::Reset();
    Store(u"Access Password", RegistryValue::String(u"AA"));
    RFIDSecuritySettings({{}, "11", "22", "33", true}).Save(Registry());
    Registry().DeleteKey("Settings:RFID/Unlock Password", /*recursive=*/false);
    // Created before the failure is armed, so that opening it is not among the calls that can
    // fail.
    const PrinterRegistry registry = Registry();

    standin::FailNthCall(nth);
    RFIDSecuritySettings settings;
    settings.Load(registry);
    settings.Save(registry);
    standin::StopFailing();
    // Unlock must come out as AA whether Save wrote it or it is still absent and inherited.
    ASSERT_EQ(Passwords(Load()), "11/AA/33") << standin::LastFailedFunction() << ' ' << nth;
  }
}

}  // namespace
}  // namespace kestrun
