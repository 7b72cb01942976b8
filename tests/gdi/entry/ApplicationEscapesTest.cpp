/*
 * Sends escapes through a printer device context and checks the answers, the bytes written back
 * and the label that results. They arrive directly, inside a text, or as requests on a named block
 * that the driver fills in place. Numbers in the hex records stand low byte first.
 */
#include <gmock/gmock.h>

#include "tests/driver/core/base/support/EscapeRecord.h"
#include "tests/gdi/support/DriverTest.h"
#include "tests/printticket/support/TicketBlock.h"

namespace kestrun {
namespace {

using ApplicationEscapes = DriverTest;

TEST_F(ApplicationEscapes, TheSizesOfBothBuffersReachTheDevice) {
  // 60EA counts 60000 bytes where two follow, so nothing is sent; 0200 fits and sends AB. Escape
  // 11002 answers 0 and leaves its 16 bytes zero, because they are too few for it.
  const JobResult job = PlayPage(R"(escape 11002 out 16
                                    escape 19 60EA4142
                                    escape 17 0300 out 2
                                    escape 19 02004142)");
  EXPECT_TRUE(job.succeeded);
  EXPECT_EQ(job.messages, "escape 11002 0 " + std::string(32, '0') +
                              "\nescape 19 0\nescape 17 1 0300\nescape 19 2\n");
  EXPECT_THAT(job.stream, testing::ContainsRegex("\nAB.*Q0003\n"));
}

TEST_F(ApplicationEscapes, ATextThatCarriesARecordPrintsItInsteadOfItself) {
  const JobResult direct = PlayPage("escape 11010 0A0064003200C8000400");
  // In the text, 022B is 11010, the escape that the direct call uses. Its record says 10, 20 where
  // the direct one says 100, 50; the difference is the clip's corner at 90, 30.
  const JobResult carried = PlayPage(R"(font "Sample Font 2" 20
                                        clip 90 30 400 400
                                        text 90 46 " \u007F0000022B0A000A001400C8000400")");
  EXPECT_TRUE(carried.succeeded);
  ASSERT_EQ(Records(direct.stream).size(), 1U);
  EXPECT_EQ(carried.stream, direct.stream);
}

TEST_F(ApplicationEscapes, PrintTicketRequestsAreAnsweredInTheirBlock) {
  constexpr WCHAR kEmptyDocument[] =
      TEXT("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<psf: />\n");
  constexpr uint32_t kDevmode = 220 + 1132;
  // The header takes 24 bytes and "<a/>" takes 10, five wide characters with the terminating zero.
  // The answer goes right behind the DEVMODE that follows them.
  constexpr uint32_t kBehind = 24 + 10 + kDevmode;
  const ByteView devmode = JobDevmode().Bytes();
  const struct {
    uint32_t operation;
    TicketBlock::Header header;
    ByteView answer;
  } cases[] = {{1, {1, 34, kDevmode, kBehind, 100, 7}, BytesOf(kEmptyDocument)},
               {2, {2, 34, kDevmode, kBehind, 100, 7}, BytesOf(kEmptyDocument)},
               {3, {3, 34, kDevmode, kBehind, 100, 7}, BytesOf(kEmptyDocument)},
               {4, {4, kBehind, kDevmode, 24, 10, 7}, devmode}};
  const ByteView name = BytesOf(TEXT("ticket block"));

  for (const auto& each : cases) {
    TicketBlock block;
    const TicketBlock::Header request = {each.operation, 34, kDevmode, 24, 10, 7};
    block.SetHeader(request);
    block.Store(24, BytesOf(TEXT("<a/>")));
    block.Store(34, devmode);

    // The name ends where the input does, and so these name other blocks.
    EXPECT_EQ(Dc().Escape(12011), 1);
    EXPECT_EQ(Dc().Escape(12011, name.first(name.size() - 3)), 1);
    EXPECT_EQ(block.GetHeader(), request);

    EXPECT_EQ(Dc().Escape(12011, name), 1);
    EXPECT_EQ(block.GetHeader(), each.header);
    EXPECT_EQ(AsText(block.GetBytes().subspan(kBehind, each.answer.size())), AsText(each.answer));
  }
}

}  // namespace
}  // namespace kestrun
