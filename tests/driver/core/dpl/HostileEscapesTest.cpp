// Every escape with records and buffers that do not fit. Each lies alone on the heap, so that a
// sanitizer sees the first byte too many, and no guard stands between the test and the device.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "tests/driver/core/base/support/EscapeRecord.h"
#include "tests/driver/core/dpl/support/DplJobTest.h"

namespace kestrun {
namespace {

// Expands inclusive ranges into single codes; a range with equal ends is one code.
std::set<uint32_t> ListCodes() {
  constexpr std::pair<uint32_t, uint32_t> kRanges[] = {
      {17, 17},       {19, 19},       {10028, 10028}, {11000, 11002}, {11004, 11012},
      {11015, 11015}, {11017, 11025}, {11027, 11027}, {11029, 11038}, {11040, 11044},
      {11050, 11051}, {11060, 11061}, {11080, 11081}, {12000, 12000}, {12002, 12011},
      {15001, 15001}, {15010, 15014}, {15021, 15023}, {15031, 15034}, {15040, 15041},
      {16001, 16001}, {19902, 19902}};
  std::set<uint32_t> codes;
  for (const auto& [first, last] : kRanges) {
    for (uint32_t code = first; code <= last; ++code) codes.insert(code);
  }
  return codes;
}

// For each escape that needs one, a record of which no byte can be spared.
std::map<uint32_t, EscapeRecord> ListWholeRecords() {
  const EscapeRecord word = WordRecord(7);
  const EscapeRecord dword = DwordRecord(7);
  const EscapeRecord data = EscapeRecord::Counted("data");
  const EscapeRecord tag = EscapeRecord::WithText(164, "3000").Dword(12, 0x20000).Word(22, 4);
  const EscapeRecord shape = EscapeRecord::Sized(24).Word(2, 50).Word(4, 50).Word(6, 50).Word(8, 9);
  const EscapeRecord with_total_size = EscapeRecord::Sized(12).Word(2, 12);
  // Shortening one of these by a byte must make its escape return 0. Codes 11035 and 12009 are
  // absent because loops of their own test them, the latter with a different answer to a bad
  // record.
  return {
      {17, word},
      {19, data},
      {11004, word},
      {11006, dword},
      {11007, EscapeRecord::Sized(43).Text(8, "Arial")},
      {11008, EscapeRecord::WithText(96, "12").Dword(20, 90).Dword(24, 90).Word(32, 3)},
      {11009, EscapeRecord::WithText(72, "12").Word(6, 16).Dword(16, 90).Dword(20, 90)},
      {11010, shape},
      {11011, shape},
      {11012, EscapeRecord::Sized(12)},
      {11015, dword},
      {11017, dword},
      {11018, EscapeRecord(16)},
      {11019, WordRecord(2026).Word(2, 1).Word(4, 1).Word(8, 1).Word(10, 1)},
      {11020, WordRecord(4).Dword(4, 'C')},
      {11021, dword},
      {11022, dword},
      {11029, data},
      {11032, with_total_size},
      {11033, with_total_size},
      {11036, EscapeRecord::Sized(8)},
      {11037, EscapeRecord(9)},
      {11038, EscapeRecord().Put(0, BytesOf(TEXT("text")))},
      {11043, EscapeRecord::Sized(24).Dword(4, 0xF).Dword(12, 0xF)},
      {11044, dword},
      {11051, dword},
      {11061, EscapeRecord::WithText(20, "12")},
      {12000, word},
      {12002, word},
      {12003, word},
      {12004, tag},
      {12006, DwordRecord(0x20000)},
      {12007, tag},
      {12008, tag},
      {15001, data},
      {15011, EscapeRecord(348).Word(0, 3).Text(152, "S50")},
      {15012, data},
      {15013, EscapeRecord(14).Word(2, 8).Word(4, 2).Word(10, 2)},
      {15014, EscapeRecord().Put(0, BytesOf("1252"))},
      {15021, EscapeRecord(1)},
      {15022, EscapeRecord(1)},
      {15023, EscapeRecord(1)},
      {15032, EscapeRecord(28)},
      {15034, EscapeRecord(8)},
      {15041, EscapeRecord().Byte(0, 1)},
      {16001, DwordRecord(1).Dword(4, 1)},
      {19902, EscapeRecord(8)},
  };
}

class HostileEscapes : public DplJobTest {
 protected:
  HostileEscapes() { UseSample("Sample DPL 300"); }

  // Sends a copy of the first bytes of the record, which must have at least as many as the length
  // says. With 8192 bytes of output, a refusal is due to the input.
  int32_t SendStart(uint32_t code, ByteView record, size_t length) {
    const Bytes start(record.begin(), record.begin() + static_cast<ptrdiff_t>(length));
    Bytes output(8192);
    return Dpl().Escape(code, start, output);
  }

  // Two labels on a new device context, with `escapes` sent while the second is drawn.
  std::string PrintAround(const std::function<void()>& escapes) {
    // Starting from a new device keeps the device state of one run out of the next, which
    // comparing two runs requires.
    ClosePdev();
    StartDocument();
    PrintBox();
    escapes();
    PrintLine();
    return EndDocument();
  }
  void ExpectNoTrace(const std::function<void()>& escapes) {
    PrintAround([] {});  // a printer's first job also configures its memory
    // An escape could add output of its own or alter the line drawn after it. Equal jobs rule out
    // both.
    EXPECT_EQ(PrintAround(escapes), PrintAround([] {}));
  }
};

TEST_F(HostileEscapes, OnlyTheListedCodesAreKnown) {
  const std::set<uint32_t> listed = ListCodes();
  // Runs past 19902, the highest listed code, and covers the gaps between the ranges as well.
  for (uint32_t code = 0; code < 20000; ++code) {
    EXPECT_EQ(prtdev::QueryEscapeSupport(code), listed.contains(code)) << code;
  }
  // Codes below the ranges, in their gaps and beyond 16 bits. 0x10000 + 11000 would pass for 11000
  // if its upper half were dropped.
  for (const uint32_t code : {0U, 8U, 11003U, 11016U, 0x10000U + 11000, 0xFFFFFFFFU})
    EXPECT_EQ(Dpl().Escape(code, EscapeRecord(64), {}), 0) << code;
}

TEST_F(HostileEscapes, EveryShorterRecordIsRefusedAndLeavesNoTrace) {
  ExpectNoTrace([this] {
    for (const auto& [code, record] : ListWholeRecords()) {
      for (size_t length = 0; length < record.GetBytes().size(); ++length)
        EXPECT_EQ(SendStart(code, record, length), 0) << code << " with " << length;
    }
    // Starts at 1, so an empty record is not among those that 11035 has to refuse here.
    for (size_t length = 1; length < 92; ++length)
      EXPECT_EQ(SendStart(11035, EscapeRecord(92), length), 0);
    // The first word promises 60000 bytes of data, but only two follow it.
    EXPECT_EQ(SendStart(19, WordRecord(60000).Word(2, 0), 4), 0);
  });
}

TEST_F(HostileEscapes, AShortRfidJobRecordIsRejected) {
  const EscapeRecord record =
      EscapeRecord(76).Word(0, 76).Dword(4, 0x20000).Word(10, 1).Word(12, 16).Word(16, 60);
  // This escape answers -1 to a bad record and 0 to a good one, whereas 0 is the refusal in the
  // tests around it.
  for (size_t length = 0; length < 76; ++length) EXPECT_EQ(SendStart(12009, record, length), -1);
  EXPECT_EQ(SendStart(12009, record, 76), 0);
  // All 76 bytes are there, but a stated size of 75 is still refused.
  EXPECT_EQ(SendStart(12009, EscapeRecord(record).Word(0, 75), 76), -1);
}

TEST_F(HostileEscapes, AShortBufferStaysUntouched) {
  std::map<uint32_t, EscapeRecord> inputs = ListWholeRecords();
  inputs[11035] = EscapeRecord(92);
  ExpectNoTrace([&] {
    for (const uint32_t code :
         {17,    11002, 11023, 11024, 11030, 11031, 11034, 11035, 11040, 11041, 11042,
          11050, 11060, 11080, 11081, 12005, 12006, 12007, 15014, 15031, 15033}) {
      // A default span as output asks for the size needed. Codes 17 and 11040 are not asked, and
      // their size is given as 2.
      const int32_t size = code == 17 || code == 11040 ? 2 : Dpl().Escape(code, inputs[code], {});
      // From 2 on, size - 1 leaves a buffer that has room for something and is still too short.
      ASSERT_GT(size, 1) << code;
      for (const size_t length : {0, 1, size - 1}) {
        // The span passed on ends where the heap block ends. At length 0 it has an address but no
        // room, and it must count as too short, not as a question for the size.
        Bytes buffer(std::max<size_t>(length, 1), 0xAA);
        EXPECT_EQ(Dpl().Escape(code, inputs[code], ByteSpan(buffer).last(length)), 0) << code;
        EXPECT_THAT(buffer, testing::Each(0xAA)) << code;
      }
    }
  });
}

TEST_F(HostileEscapes, TheDeviceStillPrintsAfterAnyCodeWithAnyFilling) {
  std::map<uint32_t, EscapeRecord> records = ListWholeRecords();
  for (const uint32_t code : ListCodes()) {
    SCOPED_TRACE(code);
    PrintAround([&] {
      // Read as signed 16-bit words, these fillings are 0, 257, -32640 and -1.
      for (const uint8_t filling : {0x00, 0x01, 0x80, 0xFF}) {
        for (const size_t length : {0, 1, 2, 3, 8, 24, 92, 348})
          SendStart(code, Bytes(length, filling), length);
        // With its first word kept, a record gets past the checks of its size.
        Bytes record = records[code].GetBytes();
        // The last two bytes stay as well: of 8 bytes, those at 2 to 5 are overwritten. A record
        // of up to 4 bytes has nothing in between and goes out unchanged.
        if (record.size() > 4) std::fill(record.begin() + 2, record.end() - 2, filling);
        SendStart(code, record, record.size());
        // The same record also arrives in the form of text, at the extremes of both coordinates.
        Dpl().ExecuteTextEscape(EscapeRecord().Put(0, record).InText(static_cast<uint16_t>(code)),
                                {INT32_MAX, INT32_MIN});
      }
    });
    // What the escapes answered does not count, only that a plain box still prints afterwards.
    EXPECT_THAT(PrintBoxDocument(), testing::HasSubstr("B200100002002 "));
  }
}

}  // namespace
}  // namespace kestrun
