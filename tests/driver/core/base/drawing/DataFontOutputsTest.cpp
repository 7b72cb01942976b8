/*
 * Draws texts in data fonts and checks in what form, order and number they leave the device when
 * the page is finished. DrawBarCode and DrawCommand only hand outputs to the device; SendPage
 * finishes the page, which sends them to the overrides of ListeningDevice, and takes the list
 * these have filled. Bar codes arrive there as records through Escape, commands as text through
 * AddCommandField.
 */
#include <gmock/gmock.h>

#include "fonts/datafonts/DataFont_BarCode.h"
#include "fonts/datafonts/DataFont_Utility.h"
#include "foundation/diagnostics/OException.h"
#include "tests/driver/core/base/support/DeviceTest.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps what the outputs of a page are sent as.
class ListeningDevice : public RecordingDevice {
 public:
  using RecordingDevice::RecordingDevice;

  // Writes a record as one string: the text, a question mark if it is variable, and a plus with
  // the increment if it is serialized. A serialized "1" with increment -5 thus reads "1+-5".
  int32_t Escape(uint32_t /*code*/, ByteView input, ByteSpan /*output*/) override {
    const auto [head, text] = FieldRecord<UTBarCodeData>::Parse(input).value();
    sent.push_back(text + (head.variable_data ? "?" : "") +
                   (head.serialized_data ? "+" + std::to_string(head.increment) : ""));
    return 1;
  }
  void AddCommandField(const OString& command) override {
    if (command == "fail") throw OException(ERROR_OUTOFMEMORY);
    sent.emplace_back(command.Narrow());
  }

  std::vector<std::string> sent;
};

class DataFontOutputs : public DeviceTest {
 protected:
  std::unique_ptr<prtdev> MakeDevice(PrinterModel& model) override {
    return std::make_unique<ListeningDevice>(model);
  }

  void DrawBarCode(int32_t x, int32_t y, WideView text) {
    Device().AddDataFontOutput(bar_code_, {x, y, 0, 50, 100}, text);
  }
  void DrawCommand(int32_t y, WideView text) {
    Device().AddDataFontOutput(command_, {0, y, 0, 50, 100}, text);
  }

  // If FinishPage throws, the list is not emptied, and whatever was sent before the failure shows
  // up in the next call's result.
  std::vector<std::string> SendPage() {
    FinishPage();
    return std::exchange(Device<ListeningDevice>().sent, {});
  }

 private:
  std::shared_ptr<DataFont> bar_code_ = std::make_shared<DataFont_BarCode>();
  std::shared_ptr<DataFont> command_ =
      std::make_shared<DataFont_Utility>(UtilityFontType::PrinterCommand);
};

TEST_F(DataFontOutputs, CommandsAreAlwaysJoinedAndPiecesOfALineOnlyForOfficePrograms) {
  const auto draw_page = [&] {
    DrawBarCode(0, 10, TEXT("A"));
    DrawCommand(20, TEXT("one"));
    DrawBarCode(0, 30, TEXT("X"));
    DrawBarCode(100, 10, TEXT("B"));
    DrawCommand(40, TEXT("two "));
    return SendPage();
  };
  // The joined command keeps the place of its first piece, ahead of X, although its second piece
  // was drawn last.
  const auto apart = ElementsAre("A", "one\r\ntwo ", "X", "B");
  EXPECT_THAT(draw_page(), ElementsAre("AB", "one\r\ntwo", "X"));
  Device().GetApplicationState().label_application = true;
  EXPECT_THAT(draw_page(), apart);

  ClosePdev();
  Registry().SetBool("Settings:Data Fonts/Office Compatibility", false);
  EXPECT_THAT(draw_page(), apart);
}

TEST_F(DataFontOutputs, AModifierMarksOneOutputAndAllOnADataPageAreVariable) {
  Device().StartDoc();
  Device().SetJobFlags(JobFlag::VariableData);
  Pdev().AddTextOutModifier(
      {.size = 12, .variable = 0, .serialized = 1, .reserved = 0, .increment = -5});
  // The increment of 9 must not appear in the output, since this modifier does not serialize.
  Pdev().AddTextOutModifier(
      {.size = 12, .variable = 1, .serialized = 0, .reserved = 0, .increment = 9});
  // Three different lines keep the bar codes from being joined; the third finds no modifier left.
  for (const int32_t y : {10, 20, 30}) DrawBarCode(0, y, TEXT("1"));
  EXPECT_THAT(SendPage(), ElementsAre("1+-5", "1?", "1"));
  DrawBarCode(0, 10, TEXT("2"));
  EXPECT_THAT(SendPage(), ElementsAre("2?"));
}

TEST_F(DataFontOutputs, WhatWasNotSentWithItsPageNeverComesOutOnALaterOne) {
  Device().StartDoc();
  // The failing command is drawn first, so A has not been sent when the exception leaves. Sent
  // earlier, it would stay in the list and spoil the next check.
  DrawCommand(10, TEXT("fail"));
  DrawBarCode(0, 20, TEXT("A"));
  EXPECT_THROW(SendPage(), OException);
  EXPECT_THAT(SendPage(), IsEmpty());

  DrawBarCode(0, 10, TEXT("B"));
  Device().DropPage();
  EXPECT_THAT(SendPage(), IsEmpty());

  Device().StartRawOutput();
  DrawBarCode(0, 10, TEXT("C"));
  EXPECT_THAT(SendPage(), IsEmpty());
  Device().EndDoc();
  Device().StartDoc();
  EXPECT_THAT(SendPage(), IsEmpty());
}

}  // namespace
}  // namespace kestrun
