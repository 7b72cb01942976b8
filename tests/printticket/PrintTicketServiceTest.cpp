/*
 * Sends print-ticket requests through a named shared block and checks what is written back into
 * it, or that nothing is. TicketBlock plays the application and lays out header, ticket and
 * DEVMODE by hand, while HandlePrintTicketRequest or PrintTicketSharedMemory opens the same block
 * by its name and answers in it. Offsets and sizes in the header are the caller's choice, so many
 * cases are about values that point outside the block, wrap in 32 bits or change during the
 * reading. An answer goes behind the request, and the header then tells its offset.
 */
#include "printticket/PrintTicketService.h"

#include <gmock/gmock.h>

#include "foundation/diagnostics/DamagedData.h"
#include "model/PrinterModel.h"
#include "printticket/PrintTicketSharedMemory.h"
#include "standin/kernel/Controls.h"
#include "standin/spooler/Devmode.h"
#include "tests/model/support/ModelTest.h"
#include "tests/printticket/support/TicketBlock.h"

namespace kestrun {
namespace {

using Header = TicketBlock::Header;

constexpr WCHAR kTicket[] = TEXT("<a/>");  // 10 bytes
// 50 characters with the NUL, hence the size of 100 bytes in the expected headers.
constexpr WCHAR kEmptyDocument[] = TEXT("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<psf: />\n");
constexpr uint32_t kEnd = TicketBlock::kFullSize;
constexpr uint32_t kDevmodeSize = 220 + 1132;

std::u16string AsciiDigits(size_t number) {
  std::u16string digits;
  for (const char digit : std::to_string(number)) digits += static_cast<char16_t>(digit);
  return digits;
}

class PrintTicketService : public ModelTest {
 protected:
  // The ticket at 24 and the DEVMODE at 34, whatever the header says.
  void Fill(TicketBlock& block, const Header& header) {
    block.SetHeader(header);
    block.Store(24, BytesOf(kTicket));
    block.Store(34, devmode_.Bytes());
  }

  void Handle(WideView name = TicketBlock::kName) {
    HandlePrintTicketRequest(nullptr, model_, name);
  }

  // Compares the whole block, header included, so a changed offset counts as an answer too.
  bool LeavesUntouched(const TicketBlock& block, WideView name = TicketBlock::kName) {
    const std::string before(AsText(block.GetBytes()));
    Handle(name);
    return before == AsText(block.GetBytes());
  }

  // Belongs to ModelTest, which replaces it in UseModel, UseSample and ReloadModel; a test that
  // called one of these would leave this reference dangling.
  const PrinterModel& model_ = UseModel("[Model]\nResolution=203");
  const standin::Devmode devmode_;
};

TEST_F(PrintTicketService, AnswersBehindTheRequest) {
  // The place of an answer is 24 plus both sizes: 24 + 10 + 0 = 34, 24 + 10 + 1 = 35, and with a
  // DEVMODE of 1352 bytes 1386. Operations 1 to 3 change the offset and size of the XML, operation
  // 4 only the offset of the DEVMODE. The last field, 7, comes back as it was.
  constexpr uint32_t kBehind = 24 + 10 + kDevmodeSize;
  const struct {
    Header request;
    Header answer;
    uint32_t place;
    ByteView payload;
  } cases[] = {
      {{1, 0, 0, 24, 10, 7}, {1, 0, 0, 34, 100, 7}, 34, BytesOf(kEmptyDocument)},
      {{2, 0, 1, 24, 10, 7}, {2, 0, 1, 35, 100, 7}, 35, BytesOf(kEmptyDocument)},
      {{3, 34, kDevmodeSize, 24, 10, 7},
       {3, 34, kDevmodeSize, kBehind, 100, 7},
       kBehind,
       BytesOf(kEmptyDocument)},
      {{4, 34, kDevmodeSize, 24, 10, 7},
       {4, kBehind, kDevmodeSize, 24, 10, 7},
       kBehind,
       devmode_.Bytes()},
      {{4, 0, 0, 24, 10, 7}, {4, 34, 0, 24, 10, 7}, 34, {}},
  };
  for (const auto& each : cases) {
    TicketBlock block;
    Fill(block, each.request);
    Handle();
    EXPECT_EQ(block.GetHeader(), each.answer);
    EXPECT_EQ(AsText(block.GetBytes().subspan(each.place, each.payload.size())),
              AsText(each.payload));
  }
  // Five requests on one model leave nine factories, so later requests do not register them again.
  EXPECT_EQ(model_.GetPrintTicketElementFactories().GetEntries().size(), 9u);
}

TEST_F(PrintTicketService, RefusesWhatDoesNotLieInsideTheBlock) {
  // In 32 bits 0xFFFFFFFE + 10 comes out as 8, so a check of the sum alone would let it pass. In
  // the sixth request the answer would start at kEnd - 99, one byte short of the 100 that it
  // needs.
  const Header requests[] = {
      {0, 34, kDevmodeSize, 24, 10},
      {5, 34, kDevmodeSize, 24, 10},
      {1, 0, 0, kEnd, 0},
      {1, 0, 0, 0xFFFFFFFE, 10},
      {1, 0, 0, kEnd - 100, 100},     // no NUL before the end
      {1, 0, 0, 24, kEnd - 24 - 99},  // no room for the answer
      {1, 0, 0xFFFFFFF6, 24, 10},     // the sum of the sizes wraps in 32 bits
      {3, kEnd - 100, 100, 0, 0},     // the DEVMODE's own sizes reach beyond the end
      {4, 0xFFFFFFFF, kDevmodeSize, 24, 10},
      {4, 34, 0xFFFFFFFF, 24, 10},
  };
  TicketBlock block;
  // A DEVMODE read from here gives each of its own 16-bit sizes as 0x7878, far more than the 100
  // bytes that are left.
  block.Store(kEnd - 100, AsBytes(std::string(100, 'x')));
  for (const Header& request : requests) {
    Fill(block, request);
    EXPECT_TRUE(LeavesUntouched(block)) << testing::PrintToString(request);
  }
}

TEST_F(PrintTicketService, AnswersNoOtherBlockAndNoSmallOne) {
  for (const uint32_t size : {kEnd, 65536u}) {
    TicketBlock block(size);
    Fill(block, {1, 0, 0, 24, 10});
    EXPECT_TRUE(LeavesUntouched(block, TEXT("")));
    EXPECT_TRUE(LeavesUntouched(block, TEXT("another")));
    // Under its own name the full block is answered, which shows that the request itself was good
    // and that the size alone rules out the other.
    EXPECT_EQ(LeavesUntouched(block), size < kEnd);
  }
}

TEST_F(PrintTicketService, GoesByTheHeaderAsItWasFirstRead) {
  constexpr WCHAR kAnswer[] = TEXT("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<psf:a />\n");
  TicketBlock block;
  Fill(block, {1, 0, 0, 24, 10, 7});
  PrintTicketSharedMemory shared;
  shared.OpenByName(TicketBlock::kName);
  // Takes over the header. ReadXml then still reads 10 bytes at 24, and WriteXml puts back
  // operation 1 and the 7 along with the new offset and size.
  ASSERT_EQ(shared.ReadOperation(), PrintTicketOperation::GetCapabilities);

  // A caller that changes its request while the driver reads it changes nothing.
  block.SetHeader({2, 0, 0, kEnd, 0xFFFFFFF0, 0});
  PrintTicket::XmlDocument ticket;
  ASSERT_TRUE(shared.ReadXml(ticket));
  shared.WriteXml(ticket);
  EXPECT_EQ(block.GetHeader(), (Header{1, 0, 0, 34, sizeof kAnswer, 7}));
  EXPECT_EQ(AsText(block.GetBytes().subspan(34, sizeof kAnswer)), AsText(BytesOf(kAnswer)));
}

// Blocks that the parser would take seconds or hundreds of megabytes over.
TEST_F(PrintTicketService, AnswersTheEmptyDocumentToAFullBlockOfTooManyPieces) {
  const auto fill = [](std::u16string_view head, std::u16string_view piece) {
    std::u16string xml(head);
    // Stops below 2097040 characters. The 16 leave room for the digits and the closing marks, and
    // the 100 characters kept free at the end have room for the answer.
    for (size_t i = 0; xml.size() + piece.size() + 16 < (kEnd - 24) / 2 - 100; ++i) {
      xml += piece;
      // Puts the running number before the equals sign, as in n0 and n1, so that no two attributes
      // share a name.
      if (piece.ends_with(u"=''")) xml.insert(xml.size() - 3, AsciiDigits(i));
    }
    return xml + u"/>";
  };
  const struct {
    std::u16string xml;
    const char16_t* logged;
  } cases[] = {
      {fill(u"<a", u" n=''"), u"An element of a print ticket has more than 256 attributes."},
      {fill(u"<a><b/", u"><b/") + u"</a>",
       u"A print ticket holds more than 32768 tags and other pieces of markup."},
      {fill(u"<a><b n=''/", u"><b n='' m='' o=''/") + u"</a>",
       u"A print ticket holds more than 65536 attributes."},
  };
  for (const auto& [xml, logged] : cases) {
    OEventLog log("Tickets", "Mask");
    // Must stand before the request is handled, as the refusal reaches the event log through it.
    const DamagedDataLogScope scope(&log);
    TicketBlock block;
    const auto size = static_cast<uint32_t>((xml.size() + 1) * 2);
    block.SetHeader({1, 0, 0, 24, size, 7});
    block.Store(24, {reinterpret_cast<const uint8_t*>(xml.c_str()), size});
    Handle();
    EXPECT_EQ(block.GetHeader(), (Header{1, 0, 0, 24 + size, sizeof kEmptyDocument, 7}));
    EXPECT_EQ(AsText(block.GetBytes().subspan(24 + size, sizeof kEmptyDocument)),
              AsText(BytesOf(kEmptyDocument)));
    ASSERT_FALSE(standin::LoggedEvents().empty());
    EXPECT_EQ(standin::LoggedEvents().back().text, logged);
  }
}

TEST_F(PrintTicketService, ABlockWithoutANameMakesOneUp) {
  PrintTicketSharedMemory block;
  ASSERT_TRUE(block.Open());
  EXPECT_THAT(block.GetName().MakeNarrow(), testing::MatchesRegex("kestrunpt[0-9A-F]{16}"));
  EXPECT_EQ(block.ReadOperation(), PrintTicketOperation::None);
}

}  // namespace
}  // namespace kestrun
