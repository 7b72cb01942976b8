#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "standin/gdi/printing/DriverModule.h"

namespace kestrun {

// A driver that notes its calls and leaves the drawing to the engine. Its page has 1 bit a pixel,
// 200 x 100 of them, and is spooled as the box around its black pixels. It has the bitmap font
// "Fixed" with an em of 10 and of 20, and "Scalable" with 100 units to the em; characters are half
// an em wide and four fifths of it lie above the baseline. An escape copies its input to its
// output. One exists at a time.
class FakeDriver {
 public:
  static constexpr FLONG kAllHooks = 0x5EB;

  FakeDriver();
  ~FakeDriver();

  static standin::DriverModule::Exports Exports();
  // The calls since this was last asked, each as the entry's name and its telling arguments.
  std::vector<std::string> TakeCalls();
  // Notes a call, and answers whether it is to succeed.
  bool Note(const std::string& entry, const std::string& arguments = "");

  FLONG hooks = kAllHooks;
  std::set<std::string> refused = {"LineTo"};
  std::vector<uint8_t> last_devmode;
  std::function<void(FONTOBJ&)> during_text;

 private:
  std::mutex mutex_;
  std::vector<std::string> calls_;
};

}  // namespace kestrun
