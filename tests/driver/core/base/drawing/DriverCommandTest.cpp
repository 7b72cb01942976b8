/*
 * Reads driver commands from text and checks what they do to the device. The first tests split a
 * single command into arguments; the others pass whole lists to ExecuteDriverCommandList and look
 * at the shapes, flags, stripe records or exceptions that result.
 */
#include "driver/core/base/drawing/DriverCommand.h"

#include "foundation/diagnostics/OExceptionHandler.h"
#include "tests/driver/core/base/support/DrawingTest.h"

namespace kestrun {
namespace {

TEST(DriverCommand, SplitsItsArgumentsOutsideQuotes) {
  // The x behind the closing quote is dropped, and the empty argument after it yields the caller's
  // default. The last quote is never closed, so argument 5 counts as missing and the comma inside
  // it starts no further argument.
  const DriverCommand command(R"(  box  12 , " a, b "x,,radius=2mm,"open,7)");
  EXPECT_TRUE(command.IsNamed("BOX"));
  EXPECT_EQ(command.GetArg(0), "box");
  EXPECT_EQ(command.GetArg(1), "12");
  EXPECT_EQ(command.GetArg(2), " a, b ");
  EXPECT_EQ(command.GetArg(3, "empty"), "empty");
  EXPECT_EQ(command.GetNamedArg("RADIUS"), "2mm");
  EXPECT_EQ(command.GetNamedArg("RAD"), "");
  EXPECT_EQ(command.GetArg(5, "missing"), "missing");
}

// A document's text may carry a command of any length. Cutting the rest of the text off after each
// argument would copy this one's 800,000 characters 400,000 times; both forms of text are cut
// alike.
TEST(DriverCommand, ReadsEachCharacterOfALongCommandOnce) {
  constexpr size_t kArguments = 400'000;
  WideString text = u"BOX ";
  for (size_t i = 1; i < kArguments; ++i) text += u"7,";
  // The second text holds a character that does not fit in one byte, which makes the command keep
  // its wide form. The 399,999 sevens fill arguments 1 to kArguments - 1, so the quoted text is
  // argument kArguments.
  for (const WideString last : {u"\"and, \" , 8 ", u"\"\u4E2Dnd, \" , 8 "}) {
    const DriverCommand command(OString(text + last));
    const OString quoted(last.substr(1, 5));
    EXPECT_EQ(command.GetArg(0), "BOX");
    EXPECT_EQ(command.GetArg(1), "7");
    EXPECT_EQ(command.GetArg(kArguments - 1), "7");
    EXPECT_EQ(command.GetArg(kArguments), quoted);
    EXPECT_EQ(command.GetArg(kArguments + 1), "8");
    EXPECT_EQ(command.GetArg(kArguments + 2, "none"), "none");
  }
}

using DriverCommands = DrawingTest;

TEST_F(DriverCommands, DrawShapes) {
  // Plain numbers are dots, and lengths with a unit are converted at 203 dots per inch. In the
  // first case 60mm and 10mm are 480 and 80 dots, which gives a length of 400; 5mm is 40, less
  // half the thickness of 4, which gives y 38. Ends may come in either order, and an unknown
  // command is passed over.
  const std::pair<const char*, Shapes> cases[] = {
      {"LINE 60mm, 5mm, 10mm, 5mm, 0.5mm", {"80,38 -400/4"}},
      {"line 1in, 90, 1in, 1cm, 1.5, inverse", {"203,80 |10/1 #ffffffff"}},
      {"LINE 30,10,20,40,2", {"30,10 >20,40/2"}},
      {"BOX 110,60,10,10,3,RADIUS=10,WHITE", {"9,9 103x53/3 r10 #ffffff"}},
      {"ELLIPSE 10,10,110,60,3", {"9,9 103x53/3 r65535"}},
      {" LINE 0,9,50,9 ;;\r\nSPLINE 1;\tCIRCLE 100,80,30,1\r\n",
       {"0,9 -50/1", "70,50 61x61/1 r65535"}},
      {"LINE 2147483647,0,-2147483648,0;BOX 99999,99999,99999,99999", {"0,0 -812/1"}},
  };
  prtdev& device = Open("Box.Pen=White");
  for (const auto& [commands, expected] : cases) {
    device.ExecuteDriverCommandList(commands);
    EXPECT_EQ(TakeShapes(), expected) << commands;
  }
}

TEST_F(DriverCommands, CountFromTheCornerOfThePhysicalPage) {
  prtdev& device = Open("[Model]\nStock.Tracking=Center\nStock.Printable.X=2 in");
  // A print head of 2 in, 406 dots, centred on a label of 812 begins 203 dots in. 1.5in is 305
  // dots, and 305 - 203 = 102.
  device.ExecuteDriverCommandList("LINE 1.5in,10,2.5in,10,1");
  EXPECT_EQ(TakeShapes(), Shapes{"102,10 -203/1"});
}

TEST_F(DriverCommands, SetOnlyWhatTheModelCanDo) {
  prtdev& device = Open("Transform.Inverse=true");
  device.ExecuteDriverCommandList("SET MIRROR,1;set negative,3");
  EXPECT_FALSE(device.GetPrivateDevmode().HasFlag(PrivateFlag::Mirror));
  EXPECT_TRUE(device.GetPrivateDevmode().HasFlag(PrivateFlag::Inverse));
  // 3 turned the flag on and 2 turns it off, so not every value other than zero means on.
  device.ExecuteDriverCommandList("SET NEGATIVE,2");
  EXPECT_FALSE(device.GetPrivateDevmode().HasFlag(PrivateFlag::Inverse));
}

TEST_F(DriverCommands, WriteTheThreeTracksOfAStripe) {
  RecordingDevice& device = Open();
  // Tracks 4 and 0 do not exist and track 1 is given no data, so one stripe remains. The quotes
  // keep the semicolon in its text from ending the command.
  device.ExecuteDriverCommandList(R"(MAGSTRIPE 4,1;MAGSTRIPE 0,1;MAGSTRIPE 1;MAGSTRIPE 3,";12?")");
  ASSERT_EQ(device.stripes.size(), 1U);
  const auto [head, text] = *device.stripes[0].GetRecord();
  // The data length of 5 is one more than the four characters of the text.
  EXPECT_EQ(std::tuple(+head.size, +head.data_length, +head.track, text),
            std::tuple(20, 5, 3, ";12?"));
}

TEST_F(DriverCommands, CrashAsTheyAreTold) {
  prtdev& device = Open();
  const OExceptionHandler guard("Test");
  const auto crash = [&](const char* kind) -> std::string {
    try {
      device.ExecuteDriverCommandList(OString("CRASH ") + kind);
    } catch (const PrinterException& failure) {
      return failure.GetText();
    } catch (const OException& failure) {
      if (failure.GetCode() == OException::kCrashCode)
        return failure.GetFunction() + ":" + std::to_string(failure.GetLine());
      return std::string(OString::FromHexDword(failure.GetFault()->record.ExceptionCode).Narrow());
    }
    return "survived";
  };
  EXPECT_EQ(crash("ASSERT"), "survived");
  EXPECT_EQ(crash("STOP"), "prtdev::ExecuteDriverCommand:2735");
  // These are the Windows codes for an access violation and, below, for an integer division by
  // zero.
  EXPECT_EQ(crash("NULL"), "C0000005");
  EXPECT_EQ(crash("zero"), "C0000094");
  EXPECT_EQ(crash("Paper jam"), "Paper jam");
}

}  // namespace
}  // namespace kestrun
