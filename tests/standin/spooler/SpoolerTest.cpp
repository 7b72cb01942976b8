#include <gmock/gmock.h>

#include "standin/spooler/SpoolerControls.h"
#include "tests/standin/support/StandInTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;

class StandInSpooler : public StandInTest {
 protected:
  StandInSpooler() { OpenPrinterW(WideString(u"LABELS").data(), &printer_, nullptr); }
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
  ASSERT_EQ(DocumentPropertiesW(nullptr, printer_, nullptr, nullptr, nullptr, 0), 220 + 1132);

  standin::Devmode input;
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
  EXPECT_EQ(Write("short"), 2);
  standin::DiscardSpooledBytes();
  EXPECT_EQ(Write("x"), 1);

  EXPECT_THAT(standin::SpooledWrites(), ElementsAre("one", "sh"));
  EXPECT_EQ(standin::SpooledByteCount(), 6U);
  EXPECT_EQ(standin::TakeSpooledBytes(), "onesh");
  EXPECT_EQ(standin::SpooledBytes(), "");
}

}  // namespace
}  // namespace kestrun
