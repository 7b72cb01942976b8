/*
 * Checks the simulated print spooler: the merging of DEVMODE settings, the record of written
 * bytes, and the data stored with a queue. The fixture holds a printer opened on LABELS for each
 * test, and the tests drive it with Windows calls. They then look at the outcome through the
 * controls, the registry or the calls themselves.
 */
#include <gmock/gmock.h>

#include "standin/spooler/SpoolerControls.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;

class StandInSpooler : public StandInTest {
 protected:
  // OpenPrinterW takes a pointer to writable text, so the name goes through a WideString, which
  // lives until the call has returned.
  StandInSpooler() { OpenPrinterW(WideString(u"LABELS").data(), &printer_, nullptr); }
  // Runs before the destructor of the base, so the printer is closed while the base fixture still
  // exists.
  ~StandInSpooler() override { ClosePrinter(printer_); }

  // The number of bytes taken; -1 when the call fails.
  int Write(std::string bytes) {
    DWORD written = 0;
    return WritePrinter(printer_, bytes.data(), bytes.size(), &written) ? int(written) : -1;
  }

  HANDLE printer_ = nullptr;
};

TEST_F(StandInSpooler, MergesOnlyMarkedAndSensibleFieldsAndThePrivateBlock) {
  standin::AddQueue(standin::SampleQueue(u"Sample DPL 300"));
  // A mode of 0 only asks for the size: the 220 bytes of the public DEVMODEW and 1132 of private
  // data.
  ASSERT_EQ(DocumentPropertiesW(nullptr, printer_, nullptr, nullptr, nullptr, 0), 220 + 1132);

  standin::Devmode input;
  // Copies and orientation are marked as set, but 9 is no orientation, so the merge keeps
  // portrait. The print quality is not marked and so does not come from the input. The private
  // byte has no mark and is taken over.
  input->dmFields = DM_COPIES | DM_ORIENTATION;
  input->dmCopies = 7;
  input->dmOrientation = 9;
  input.SetPrivate<uint8_t>(1066, 2);
  standin::Devmode merged;
  ASSERT_EQ(DocumentPropertiesW(nullptr, printer_, nullptr, merged.Get(), input.Get(),
                                DM_IN_BUFFER | DM_OUT_BUFFER),
            IDOK);

  EXPECT_EQ(merged->dmCopies, 7);
  EXPECT_EQ(merged->dmOrientation, DMORIENT_PORTRAIT);
  EXPECT_EQ(merged->dmPrintQuality, 300);
  EXPECT_EQ(merged.DriverExtra()[1066], 2);
}

TEST_F(StandInSpooler, KeepsEachWriteUnlessItFailsOrIsDiscarded) {
  EXPECT_EQ(Write("one"), 3);
  standin::FailOnce("WritePrinter");
  EXPECT_EQ(Write("lost"), -1);
  standin::LimitWriteSize(2);
  // The spooler takes only "sh" and the call still succeeds, so callers must look at the count.
  EXPECT_EQ(Write("short"), 2);
  standin::DiscardSpooledBytes();
  EXPECT_EQ(Write("x"), 1);

  EXPECT_THAT(standin::SpooledWrites(), ElementsAre("one", "sh"));
  // The count takes in the discarded byte but not the failed write: 3 + 2 + 1 = 6.
  EXPECT_EQ(standin::SpooledByteCount(), 6U);
  // Taking the bytes joins the writes and empties the record.
  EXPECT_EQ(standin::TakeSpooledBytes(), "onesh");
  EXPECT_EQ(standin::SpooledBytes(), "");
}

// A queue of another computer keeps its data below a key whose name has commas for backslashes.
TEST_F(StandInSpooler, KeepsTheDataOfARemoteQueueBelowItsKey) {
  standin::AddQueue({.name = u"\\\\PS1\\Dock 2", .server = u"\\\\PS1"});
  HANDLE remote = nullptr;
  ASSERT_TRUE(OpenPrinterW(WideString(u"\\\\PS1\\Dock 2").data(), &remote, nullptr));
  DWORD five = 5;
  EXPECT_EQ(SetPrinterDataW(remote, WideString(u"Mode").data(), REG_DWORD,
                            reinterpret_cast<BYTE*>(&five), sizeof five),
            DWORD{ERROR_SUCCESS});
  const std::u16string queue_key =
      u"HKLM\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\,,PS1,Dock 2";
  EXPECT_EQ(standin::GetRegistryValue(queue_key + u"\\PrinterDriverData", u"Mode"),
            standin::RegistryValue::Dword(5));
  // "Dock" with its terminator takes 10 bytes, too many for the 4-byte buffer below.
  standin::SetRegistryValue(queue_key + u"\\DsSpooler", u"printerName",
                            standin::RegistryValue::String(u"Dock"));

  // Backslashes in front of the key mean nothing.
  const struct {
    const char16_t* key;  // null for GetPrinterDataW
    const char16_t* name;
    DWORD status;
    DWORD needed;
  } cases[] = {
      {nullptr, u"MODE", ERROR_SUCCESS, 4},
      {u"PrinterDriverData", u"Mode", ERROR_SUCCESS, 4},
      {u"\\DsSpooler", u"printerName", ERROR_MORE_DATA, 10},
      {u"DsSpooler", u"Other", ERROR_FILE_NOT_FOUND, 0},
  };
  for (const auto& [key, name, status, needed] : cases) {
    SCOPED_TRACE(standin::ToUtf8(name));
    DWORD read = 0;
    DWORD type = 0;
    DWORD size = 0;
    const auto data = reinterpret_cast<BYTE*>(&read);
    WideString value_name(name);
    // GetPrinterDataW has no key argument and finds `Mode` in PrinterDriverData, where
    // SetPrinterDataW put it.
    EXPECT_EQ(key ? GetPrinterDataExW(remote, key, name, &type, data, sizeof read, &size)
                  : GetPrinterDataW(remote, value_name.data(), &type, data, sizeof read, &size),
              status);
    EXPECT_EQ(size, needed);
    // A failed query must leave the buffer untouched.
    EXPECT_EQ(read, status == ERROR_SUCCESS ? 5U : 0U);
  }
  ClosePrinter(remote);
}

}  // namespace
}  // namespace kestrun
