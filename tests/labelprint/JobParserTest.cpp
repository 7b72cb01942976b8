/*
 * Checks the reading of label jobs and of the Netpbm pictures they name. ParseJob turns the whole
 * text into a list of statements, each holding its action as one of several types, or throws a
 * JobError that begins with file and line. ReadNetpbm takes the bytes of a picture and throws the
 * same error type. Nothing is printed here, so statements such as a text outside a document can be
 * parsed by themselves.
 */
#include "tools/labelprint/JobParser.h"

#include <gmock/gmock.h>

#include "tests/standin/support/Pictures.h"
#include "tools/labelprint/Netpbm.h"

namespace kestrun {
namespace {

using namespace labelprint;
using namespace std::string_view_literals;
using ::testing::ElementsAre;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

// Parses a job of a single statement. std::get throws if the action is of another type than
// Expected, so a wrong kind fails the test as well.
template <typename Expected>
Expected Only(std::string_view text) {
  Job job = ParseJob(text, "a.job");
  EXPECT_EQ(job.statements.size(), 1u);
  return std::get<Expected>(std::move(job.statements.at(0).action));
}

TEST(JobParser, ReadsNumbersTextsAndComments) {
  // A byte order mark, CRLF line ends and a leading tab are passed over. A # starts a remark right
  // after the closing quote but is plain text between quotes.
  const auto text = Only<DrawText>(
      "\xEF\xBB\xBF# heading\r\n\r\n\ttext -5 0x1F \"é #\\\"\\\\\\r\\n\\u007Fx\"# remark\r\n");
  EXPECT_EQ(text.start.x, -5);
  EXPECT_EQ(text.start.y, 31);
  EXPECT_EQ(text.text, u"é #\"\\\r\n\u007Fx");
  // The digits are red, green and blue in that order and in either case, while a COLORREF keeps
  // red in its lowest byte.
  EXPECT_EQ(Only<SetColor>("color 1020fF").color, 0xFF2010u);

  const LOGFONTW font = Only<SelectFont>(R"(font "A B" 24 italic angle 900 bold)").font;
  EXPECT_EQ(standin::FaceName(font), u"A B");
  // The size becomes a negative lfHeight, which asks for the height of the em and not of the cell.
  EXPECT_THAT((std::array<LONG, 4>{font.lfHeight, font.lfWeight, font.lfItalic, font.lfEscapement}),
              ElementsAre(-24, FW_BOLD, TRUE, 900));
}

TEST(JobParser, KeysLieBelowTheQueuesDataUnlessTheyHaveARoot) {
  EXPECT_EQ(Only<ShowValue>(R"(show "A/B" "C/D")").key, standin::PrinterDataKey() + u"\\A\\B");
  // An empty path means the data key itself, without a trailing backslash.
  EXPECT_EQ(Only<ShowValue>(R"(show "" "C")").key, standin::PrinterDataKey());
  EXPECT_EQ(Only<ShowValue>(R"(show "HKCU/A" "C")").key, u"HKCU\\A");
}

TEST(JobParser, AMistakeIsReportedWithItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"paint 1 2", "unknown statement 'paint'"},
      {"printer \"X\"", "printer must be the first statement"},
      {"page 2", "expected the end of the line, not '2'"},
      {"fill 1 2 3", "expected H, a number from 1 to 1000000"},
      {"fill 1 2 0 4", "expected W, a number from 1 to 1000000, not '0'"},
      {"fill 1x 2 3 4", "expected X"},
      {"fill 4294967297 2 3 4", "expected X"},
      {"text 1 2 hello", "expected TEXT in double quotes, not 'hello'"},
      {"text 1 2 \"open", "the text has no closing quote"},
      {"text 1 2 \"\\t\"", "unknown escape \\t"},
      {"text 1 2 \"\\u12\"", "\\u needs four hexadecimal digits"},
      {"text 1 2 \"\xE9\"", "the text is not UTF-8"},
      {"escape 8 123", "expected HEX"},
      {"escape 8 12zz", "expected HEX"},
      {"escape 8 out", "expected N"},
      {"color 1234", "a colour has six hexadecimal digits"},
      {"font \"A\" 10 wide", "expected bold, italic or angle, not 'wide'"},
      {"devmode speed 4", "expected a field of the DEVMODE, not 'speed'"},
      {"setting \"A\" \"B\" qword 1", "expected string, dword or hex, not 'qword'"},
      {"private 70000 00", "expected OFFSET"},
      {"image 0 0 1 1 \"missing.pbm\"", "cannot read missing.pbm"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { ParseJob(std::string("doc\n\n") + mistake.first + "\npage", "a.job"); },
                ThrowsMessage<JobError>(StartsWith(std::string("a.job:3: ") + mistake.second)));
  }
  // The offset itself is valid, but the second of the two bytes would lie one past the end.
  const size_t last = standin::Devmode().DriverExtra().size() - 1;
  EXPECT_THROW(ParseJob("private " + std::to_string(last) + " 0000", "a.job"), JobError);
}

TEST(Netpbm, ReadsTheThreeBinaryKinds) {
  // Each row starts on a new byte, highest bit first, and a set bit is black: A0 is 1010 0000 and
  // 40 is 0100 0000, of which three bits count.
  EXPECT_THAT(PictureOf(ReadNetpbm("P4 # remark\n3 2\n\xA0\x40").pixels),
              ElementsAre("#.#", ".#."));
  const auto first_pixel = [](std::string_view file) {
    return standin::PixelAt(ReadNetpbm(file).pixels, 0, 0);
  };
  // A single whitespace character ends the header, so the second newline is already the pixel, of
  // value 10.
  EXPECT_EQ(first_pixel("P5 1 1 255\n\n"), 10u);
  // Samples are stretched to 255: 5 * 255 / 15 = 85.
  EXPECT_EQ(first_pixel("P5 1 1 15\n\x05"), 85u);
  // Above 255 a sample has two bytes, high one first: 32768 * 255 / 65535 is 127.502, rounded to
  // 128. The sv suffix keeps the zero byte, at which a plain C string would end.
  EXPECT_EQ(first_pixel("P5 1 1 65535\n\x80\x00"sv), 128u);
  EXPECT_EQ(first_pixel("P6 1 1 255\n\x11\x22\x33"), 0x112233u);
}

TEST(Netpbm, RefusesOtherAndDamagedFiles) {
  // In turn: nothing at all, a kind written as text, no width, no pixel data, three bytes out of
  // four, and a highest value of 0.
  for (const char* file :
       {"", "P1 1 1\n1", "P4 0 1\n", "P4 1 1", "P5 2 2 255\nabc", "P6 1 1 0\nabc"}) {
    EXPECT_THROW(ReadNetpbm(file), JobError) << file;
  }
}

}  // namespace
}  // namespace kestrun
