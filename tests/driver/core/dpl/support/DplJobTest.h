#pragma once

#include <string>

#include "tests/driver/core/dpl/support/DplTest.h"

namespace kestrun {

// For tests of whole jobs: two pages to print, and the stretches of DPL that most jobs share.
class DplJobTest : public DplTest {
 protected:
  static constexpr BoxRecord kBox = {
      .x = 100, .y = 200, .width = 200, .height = 100, .thickness = 2};
  static constexpr LineRecord kLine = {.x = 10, .y = 20, .length = 30, .thickness = 2};

  const std::string setup_ = "<STX>n <STX>M0751 <STX>V0 <STX>SG ";
  const std::string open_ = "<STX>L D11 PG R0000 ";
  const std::string box_ = open_ + "A2 1X1100001000100B200100002002 ";
  const std::string line_record_ = "A2 1X1100002800010L030002 ";
  const std::string line_ = open_ + line_record_;

  void PrintBox(const BoxRecord& box = kBox) {
    Dpl().EndPage();
    Dpl().CreateBoxField(box);
    FinishPage();
  }
  void PrintLine() {
    Dpl().EndPage();
    Dpl().CreateLineField(kLine);
    FinishPage();
  }
  // Answers the lines that have not been taken yet.
  std::string EndDocument() {
    Dpl().EndDoc();
    return TakeLines();
  }
  std::string PrintBoxDocument(Flags<JobFlag> flags = {}) {
    StartDocument(flags);
    PrintBox();
    return EndDocument();
  }
};

}  // namespace kestrun
