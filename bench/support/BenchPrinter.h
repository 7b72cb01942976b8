#pragma once

#include <memory>
#include <string_view>

#include "standin/gdi/printing/PrinterDC.h"

namespace kestrun {

// A fresh machine with the driver loaded and one sample printer, whose output is only counted.
class BenchPrinter {
 public:
  explicit BenchPrinter(std::u16string_view driver_name);

  // That of the contexts opened from now on: at first a 4 x 6 inch label in portrait.
  standin::Devmode& JobDevmode() { return devmode_; }
  std::unique_ptr<standin::PrinterDC> OpenContext();

 private:
  standin::Devmode devmode_;
  standin::DriverModule driver_;
};

// Throws, and so fails the run, unless the call to the driver succeeded.
void Require(bool succeeded);

}  // namespace kestrun
