/*
 * Checks when a job carries the commands that set up an RFID encoder, and with which values. The
 * tests put settings into the registry, print boxes and compare the labels. Tag sizes grow with
 * the data the writer is told to expect, and changed passwords stay marked until a printed label
 * has carried them to the spooler.
 */
#include "foundation/diagnostics/OException.h"
#include "tests/driver/core/dpl/support/DplJobTest.h"

namespace kestrun {
namespace {

constexpr const char* kChanged = "Settings:RFID/Security Settings Changed";

class DplRfidSetup : public DplJobTest {
 protected:
  DplRfidSetup() {
    UseDplModel(
        "[RFID]\nEPCGen2=true\nEPCGen2.Types=Class1\nEPCGen2.Security=true\n~SupportExtendedEPC="
        "true");
  }

  // Saves the passwords together with the mark that kChanged names, ready for the next job to
  // find.
  static void ChangeSecurity(uint32_t access = 0x10001) {
    RFIDSecuritySettings security({{access}, "11112222", "", "33334444", true});
    security.SetSecuritySettingsChanged(true);
    security.Save(Registry());
  }
  std::string Label(const std::string& command) const {
    return "<STX>" + command + " " + box_ + "Q0001 E ";
  }
};

TEST_F(DplRfidSetup, SendsTheEncodersSettingsBeforeEveryLabel) {
  Registry().SetBool("Settings:RFID/Use Current Settings", false);
  // 28000 / 254 is 110.2, which is sent as RIP110.
  Registry().SetDword("Settings:RFID/Transponder Position", 28000);
  Registry().SetDword("Settings:RFID/Retries Per Label", 3);
  Registry().SetBool("Settings:RFID/Erase On Error", true);
  Registry().SetDword("Settings:RFID/EPC Data Size", 240);
  StartDocument();
  PrintBox();
  // Nine bytes are 72 bits, for which 96 is sent. The label before this call has no size.
  Writer().RequireEpcBytes(9);
  PrintBox();
  EXPECT_EQ(EndDocument(),
            setup_ + Label("KcRIP110;RIR3;RIEE") + Label("KcRIP110;RIR3;RIEE;RIN96"));
}

TEST_F(DplRfidSetup, GrowsTheTagSizesAndRemembersThem) {
  BeginLabel();
  // Sizes are sent in bits: 12 bytes give 96, 17 bytes are 136 bits and give 240, and 31 bytes
  // give 480. Earlier commands are repeated until ResetPageState drops them, but the sizes stay
  // known, so 30 bytes then send nothing.
  const auto configure = [this](size_t epc_bytes, size_t user_bytes) {
    Writer().RequireEpcBytes(epc_bytes);
    Writer().RequireUserDataBytes(user_bytes);
    Writer().WriteRfidConfiguration();
    return TakeLines();
  };
  EXPECT_EQ(configure(8, 8), "");
  EXPECT_EQ(configure(12, 0), "<STX>KcRIN96 ");
  EXPECT_EQ(configure(16, 0), "<STX>KcRIN96;RIN128 ");
  EXPECT_EQ(configure(17, 100), "<STX>KcRIN96;RIN128;RIn512;RIN240 ");
  EXPECT_EQ(configure(0, 100), "<STX>KcRIN96;RIN128;RIn512;RIN240 ");
  Dpl().ResetPageState();
  EXPECT_EQ(configure(30, 64), "");
  EXPECT_EQ(configure(31, 0), "<STX>KcRIN480 ");
}

TEST_F(DplRfidSetup, SendsChangedPasswordsInOneJob) {
  const std::pair<uint32_t, std::string> locks[] = {
      {0, ""}, {1, "RIG2;"}, {0x10001, "RIG3;"}, {2, "RIG0;"}};
  for (const auto& [access, lock] : locks) {
    ChangeSecurity(access);
    EXPECT_EQ(PrintBoxDocument(), setup_ + Label("Kc" + lock + "RIC11112222;RIK33334444"));
    // The first job cleared the mark, so the same passwords are not sent again.
    EXPECT_EQ(PrintBoxDocument(), setup_ + box_ + "Q0001 E ");
  }
}

TEST_F(DplRfidSetup, KeepsPasswordsMarkedUntilTheSpoolerHasThem) {
  ChangeSecurity();
  BeginLabel();
  Dpl().EndDoc();
  // With false as the default, only a stored true passes.
  EXPECT_TRUE(Registry().GetBool(kChanged, false)) << "a set-up without a label";

  PrintBoxDocument(JobFlag::StaticFields);
  EXPECT_TRUE(Registry().GetBool(kChanged, false)) << "only a stored format";

  BeginLabel();
  Dpl().ResetPageState();
  PrintBox();
  Dpl().EndDoc();
  EXPECT_TRUE(Registry().GetBool(kChanged, false)) << "a font download before the label";

  BeginLabel();
  standin::FailOnce("WritePrinter");
  EXPECT_THROW(PrintBox(), OException);
  Dpl().EndDoc();
  EXPECT_TRUE(Registry().GetBool(kChanged, false)) << "a full spool disk";

  BeginLabel();
  ResetPdev();
  PrintBox();
  // With true as the default, only a stored false passes. The reset before the label does not keep
  // the mark alive.
  EXPECT_FALSE(Registry().GetBool(kChanged, true));
}

}  // namespace
}  // namespace kestrun
