#include "driver/core/base/stream/prtstream.h"

#include <gmock/gmock.h>

#include <string>

#include "tests/driver/core/base/support/RecordingSpooler.h"

namespace kestrun {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Stream : public ::testing::Test {
 protected:
  Stream() { stream_.SetSpoolerInterface(&spooler_); }

  std::string TakeOutput() {
    stream_.Flush();
    return std::exchange(spooler_.output, {});
  }

  RecordingSpooler spooler_;
  prtstream stream_;
};

TEST_F(Stream, SendsItsBufferOnlyWhenTheNextWriteDoesNotFit) {
  stream_.WriteText(std::string(8000, 'a')).WriteText(std::string(192, 'b'));
  EXPECT_THAT(spooler_.write_sizes, IsEmpty());
  stream_.WriteText(std::string(500, 'c'));
  EXPECT_THAT(spooler_.write_sizes, ElementsAre(8192));
  EXPECT_EQ(TakeOutput(), std::string(8000, 'a') + std::string(192, 'b') + std::string(500, 'c'));
  EXPECT_FALSE(stream_.Write({}));
}

TEST_F(Stream, AWriteLargerThanTheBufferGoesOutInPiecesAfterWhatWaits) {
  stream_.WriteText("abc").WriteText(std::string(8193, 'x'));
  EXPECT_THAT(spooler_.write_sizes, ElementsAre(3, 8192, 1));
}

TEST_F(Stream, ACaptureSendsNothingAndLeavesTheBufferGrown) {
  stream_.WriteText("before");
  stream_.BeginCapture();
  stream_.WriteText(std::string(20000, 'x')).Flush();
  stream_.BeginCapture();
  EXPECT_EQ(stream_.GetCapturedSize(), 20000u);
  EXPECT_EQ(AsText(stream_.GetBuffer()), std::string(20000, 'x'));
  stream_.EndCapture();
  stream_.WriteText(std::string(32768, 'y')).Flush();
  EXPECT_THAT(spooler_.write_sizes, ElementsAre(6, 32000, 768));
}

TEST_F(Stream, FlushesWhenDestroyedUnlessCapturing) {
  for (const bool capturing : {true, false}) {
    prtstream stream;
    stream.SetSpoolerInterface(&spooler_);
    if (capturing) stream.BeginCapture();
    stream.WriteText(capturing ? "held" : "sent");
  }
  EXPECT_EQ(spooler_.output, "sent");
}

TEST_F(Stream, WritesNumbersInEveryForm) {
  stream_.WriteWord(0x4142);
  stream_.WriteWordBigEndian(0x4142);
  stream_.WriteDword(0x41424344);
  stream_.WriteDwordBigEndian(0x41424344);
  stream_.WriteHex(Bytes{0x12, 0xAB});
  stream_.WriteHexReversed(Bytes{0x12, 0xAB});
  stream_.WriteNumber(INT32_MIN).EndLine();
  EXPECT_EQ(TakeOutput(), "BAABDCBAABCD12ABAB12-2147483648\r\n");
}

TEST_F(Stream, WritesUtf8AsUtf16) {
  using enum WideTextOption;
  stream_.WriteCodePageText("A", Flags(BigEndian) | Terminated);
  EXPECT_EQ(TakeOutput(), "\0A\0\0"s);
  stream_.WriteCodePageText("A", Hex);
  EXPECT_EQ(TakeOutput(), "4100");
  stream_.WriteCodePageText("\xE2\x82\xAC\xF0\x9F\x98\x80", Flags(BigEndian) | Hex);
  EXPECT_EQ(TakeOutput(), "20ACD83DDE00");
}

TEST_F(Stream, EscapesOnlyInsideXmlMarkup) {
  const std::string data = "a<\0&\">"s;
  stream_.SetXmlMode(true);
  stream_.WriteXmlEscaped(AsBytes(data));
  stream_.SetXmlMode(false);
  stream_.WriteXmlEscaped(AsBytes(data));
  EXPECT_EQ(TakeOutput(), "<xpml>a&lt;&#0;&amp;&quot;&gt;</xpml>" + data);
}

TEST_F(Stream, MovesRowsOnlyForAVariableLabelLength) {
  EXPECT_EQ(stream_.AdjustRow(-5), -5);
  EXPECT_EQ(stream_.GetLabelLength(), 609);
  EXPECT_EQ(stream_.GetPageHeightTenthsMm(), 762);
  stream_.SetStockOverride(150, 3);
  EXPECT_EQ(stream_.AdjustRow(-5), 0);
  EXPECT_EQ(stream_.AdjustRow(10), 13);
  EXPECT_EQ(stream_.GetLabelLength(), 150);
}

TEST_F(Stream, WithoutAnOwnerKnowsNothingAndDropsItsBytes) {
  stream_.SetSpoolerInterface(nullptr);
  stream_.WriteText("lost");
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(stream_.GetPageHeightTenthsMm(), 0);
  EXPECT_EQ(stream_.GetCopiesText("7"), "7");
}

}  // namespace
}  // namespace kestrun
