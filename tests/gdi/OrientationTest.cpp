#include <gmock/gmock.h>

#include "standin/gdi/fonts/Font.h"
#include "tests/gdi/support/DriverTest.h"

namespace kestrun {
namespace {

class Orientation : public DriverTest {
 protected:
  // Prints one and the same label from a page that lies `turns` quarter turns from it.
  Lines PrintLabel(int turns) {
    CloseDc();
    JobDevmode()->dmOrientation = turns % 2 == 0 ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
    JobDevmode().SetPrivate<uint32_t>(1028, turns < 2 ? 0x10 : 0x11);
    const auto on_page = [turns](LONG x, LONG y) {
      const POINTL spots[] = {{x, y}, {1217 - y, x}, {811 - x, 1217 - y}, {y, 811 - x}};
      return spots[turns];
    };

    LOGFONTW font = standin::MakeLogFont(TEXT("Sample Font 2"), 20);
    font.lfEscapement = font.lfOrientation = (4 - turns) % 4 * 900;
    Page().SelectFont(font);
    Dc().TextOut(on_page(203, 406), TEXT("HELLO"));
    Dc().DrawLine(on_page(203, 609), on_page(609, 609), {8});
    Dc().DrawLine(on_page(711, 203), on_page(711, 812), {4});
    Dc().StrokePath(standin::Path().AddFigure({on_page(102, 812), on_page(507, 812),
                                               on_page(507, 1014), on_page(102, 1014)}),
                    {6});
    return Records(EndDocument());
  }
};

// A record's kind, its row and column, and then a shape's sizes or a text's data.
struct Placement {
  explicit Placement(const std::string& record) : kind(record.substr(0, 7)) {
    const bool shape = record[1] == 'X';
    kind += record.substr(15, shape ? 1 : std::string::npos);
    for (const size_t at : {7, 11}) numbers.push_back(std::stoi(record.substr(at, 4)));
    for (size_t at = 16; shape && at < record.size(); at += 3)
      numbers.push_back(std::stoi(record.substr(at, 3)));
  }

  std::string kind;
  std::vector<double> numbers;
};

TEST_F(Orientation, TextLinesAndBoxesLandOnTheSameSpotsInAllFour) {
  // In hundredths of an inch from the bottom left corner, which is how DPL counts.
  const Lines expected = {
      "121100003980100HELLO",
      "1X1100002980100L200004",
      "1X1100002000349L002300",
      "1X1100001000050B200100003003",
  };
  for (int turns = 0; turns < 4; ++turns) {
    const Lines records = PrintLabel(turns);
    ASSERT_EQ(records.size(), expected.size()) << turns;
    for (size_t i = 0; i < records.size(); ++i) {
      SCOPED_TRACE(records[i] + " after " + std::to_string(turns) + " turns");
      const Placement got(records[i]);
      const Placement wanted(expected[i]);
      EXPECT_EQ(got.kind, wanted.kind);
      // Dots are rounded to hundredths from whichever edge the page starts at.
      EXPECT_THAT(got.numbers, ::testing::Pointwise(::testing::DoubleNear(1), wanted.numbers));
    }
  }
}

}  // namespace
}  // namespace kestrun
