#pragma once

#include <memory>
#include <string_view>

#include "standin/gdi/printing/PrinterDC.h"

namespace kestrun {

// A fresh machine with the driver loaded and one sample printer.
class BenchPrinter {
 public:
  enum class Output { OnlyCounted, Kept };

  explicit BenchPrinter(std::u16string_view driver_name, Output output = Output::OnlyCounted);

  // That of the contexts opened from now on: at first a 4 x 6 inch label in portrait.
  standin::Devmode& JobDevmode() { return devmode_; }
  // On the sample printer's queue, or on one that the caller added.
  std::unique_ptr<standin::PrinterDC> OpenContext(
      std::u16string_view queue = standin::kDefaultQueueName);

 private:
  standin::Devmode devmode_;
  standin::DriverModule driver_;
};

// Throws, and so fails the run, unless the driver did what was asked of it.
void Require(bool succeeded);

}  // namespace kestrun
