#include "driver/core/base/drawing/DataFontJoins.h"

#include <gmock/gmock.h>

#include <random>

#include "fonts/datafonts/DataFont_BarCode.h"
#include "fonts/datafonts/DataFont_RFID.h"
#include "fonts/datafonts/DataFont_Utility.h"

namespace kestrun {
namespace {

using ::testing::ElementsAre;

// The join as first written: each output against every later one.
void JoinPairwise(std::vector<DataFontOutput>& outputs,
                  bool (DataFontOutput::*belongs)(const DataFontOutput&) const) {
  for (auto first = outputs.begin(); first != outputs.end(); ++first) {
    for (auto later = first + 1; later != outputs.end();) {
      if (((*first).*belongs)(*later)) {
        first->Append(*later);
        later = outputs.erase(later);
      } else {
        ++later;
      }
    }
  }
}

std::vector<std::string> TextsOf(const std::vector<DataFontOutput>& outputs) {
  std::vector<std::string> texts;
  for (const DataFontOutput& output : outputs) texts.push_back(output.GetText());
  return texts;
}

class DataFontJoins : public ::testing::Test {
 protected:
  const std::vector<std::shared_ptr<DataFont>> fonts_ = {
      std::make_shared<DataFont_BarCode>(), std::make_shared<DataFont_BarCode>(),
      std::make_shared<DataFont_Utility>(UtilityFontType::PrinterCommand),
      std::make_shared<DataFont_RFID>()};
};

TEST_F(DataFontJoins, JoinAsComparingEveryPairDoes) {
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    // Few places, so that lines and starts are shared, and rotations that continue nothing.
    std::vector<DataFontOutput> outputs;
    for (size_t count = random() % 40; count > 0; --count) {
      const std::string text(1, static_cast<char>('a' + outputs.size() % 26));
      const DataFontPlacement placement{static_cast<int32_t>(random() % 4) - 1,
                                        static_cast<int32_t>(random() % 4) - 1,
                                        static_cast<uint32_t>(random() % 5), 10, 10};
      outputs.emplace_back(fonts_[random() % fonts_.size()], placement,
                           std::u16string(text.begin(), text.end()));
    }
    std::vector<DataFontOutput> reference = outputs;
    std::vector<DataFontOutput> joined = outputs;
    const bool office = random() % 2 == 0;
    JoinPairwise(reference, &DataFontOutput::HasSameNonGraphicFont);
    JoinSameNonGraphicFonts(joined);
    if (office) {
      JoinPairwise(reference, &DataFontOutput::IsContinuedBy);
      JoinContinuedLines(joined);
    }
    ASSERT_EQ(TextsOf(joined), TextsOf(reference)) << "round " << round;
  }
}

TEST_F(DataFontJoins, ALineIsContinuedByTheFirstOutputBehindWhichItStarts) {
  const auto& bar_code = fonts_[0];
  std::vector<DataFontOutput> outputs;
  const auto draw = [&](int32_t x, int32_t y, uint32_t rotation, const char16_t* text) {
    outputs.emplace_back(bar_code, DataFontPlacement{x, y, rotation, 10, 10}, text);
  };
  draw(50, 0, 0, u"C");
  draw(10, 0, 0, u"A");
  draw(60, 0, 0, u"D");
  draw(30, 0, 2, u"B");  // written the other way, and on the same line all the same
  draw(20, 0, 0, u"E");
  draw(10, 5, 1, u"F");
  draw(10, 9, 3, u"G");
  JoinContinuedLines(outputs);
  EXPECT_THAT(TextsOf(outputs), ElementsAre("CD", "ABE", "FG"));
}

// A page of 300,000 texts, more than comparing every pair could join within minutes.
TEST_F(DataFontJoins, JoinThreeHundredThousandOutputsOfOnePage) {
  constexpr int kLines = 1000;
  constexpr int kPieces = 300;
  const auto letter = [](int n) { return static_cast<char16_t>(u'a' + n % 26); };

  // Every line drawn a piece at a time, all lines at once: each line becomes one output.
  std::vector<DataFontOutput> lines;
  for (int piece = 0; piece < kPieces; ++piece) {
    for (int line = 0; line < kLines; ++line) {
      lines.emplace_back(fonts_[0], DataFontPlacement{10 * piece, line, 0, 10, 10},
                         std::u16string(1, letter(piece)));
    }
  }
  JoinContinuedLines(lines);
  std::string whole_line;
  for (int piece = 0; piece < kPieces; ++piece) whole_line += static_cast<char>(letter(piece));
  ASSERT_EQ(lines.size(), static_cast<size_t>(kLines));
  for (const DataFontOutput& output : lines) ASSERT_EQ(output.GetText(), whole_line);

  // A bar code, then a command and a tag, over and over along one line: the command and the tag
  // each become one output in the second and third places, and the bar codes stay as they are.
  constexpr int kRounds = 100000;
  std::vector<DataFontOutput> mixed;
  for (int n = 0; n < 3 * kRounds; ++n) {
    mixed.emplace_back(fonts_[n % 3 == 0 ? 0 : n % 3 + 1], DataFontPlacement{n, 0, 0, 10, 10},
                       std::u16string(1, letter(n)));
  }
  JoinSameNonGraphicFonts(mixed);
  std::string command;
  std::string tag;
  for (int n = 0; n < 3 * kRounds; ++n) {
    if (n % 3 == 1) command += static_cast<char>(letter(n));
    if (n % 3 == 2) tag += static_cast<char>(letter(n));
  }
  ASSERT_EQ(mixed.size(), static_cast<size_t>(kRounds + 2));
  EXPECT_EQ(mixed[1].GetText(), command);
  EXPECT_EQ(mixed[2].GetText(), tag);
  for (int round = 0; round < kRounds; ++round) {
    ASSERT_EQ(mixed[round == 0 ? 0 : round + 2].GetText(), std::string(1, letter(3 * round)));
  }
}

}  // namespace
}  // namespace kestrun
