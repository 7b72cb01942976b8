#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/core/base/prtdev.h"
#include "gdi/pdev/DriverLayer_Win32.h"
#include "standin/gdi/printing/PrinterDC.h"
#include "tests/driver/core/dpl/support/Readable.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {

// What came of playing a job.
struct JobResult {
  bool succeeded = false;  // no document, page or PDEV call failed, and no error was logged
  std::string bytes;       // as spooled
  std::string stream;      // the same, Readable
  std::string messages;    // answers and errors, a line each, as labelprint writes them
};

// The whole driver, linked into the test and loaded by the stand-in's GDI. It prints on the default
// sample's 4 x 6 inch label unless the test first chooses a model and then changes JobDevmode().
class DriverTest : public ModelTest {
 protected:
  using Lines = std::vector<std::string>;

  // The DEVMODE that the application passes; at first the default of the model's queue.
  standin::Devmode& JobDevmode();
  const standin::DriverModule& Driver() const { return driver_; }

  // Plays labelprint's statements on a device context of their own.
  JobResult Play(std::string_view job);
  // Plays `drawing` as the one page of a document, after the statements of `setup`.
  JobResult PlayPage(std::string_view drawing, std::string_view setup = {});

  // The test's device context, which is made on first use. Throws when the driver refuses.
  standin::PrinterDC& Dc();
  // The same with a document and a page begun, unless they are already.
  standin::PrinterDC& Page();
  // Ends the document and answers TakeStream().
  std::string EndDocument();
  // Deletes the context and forgets its output and JobDevmode(), for the next row of a table.
  void CloseDc();

  DriverLayer_Win32& Pdev() { return *DriverLayer_Win32::FromSurface(Surface()); }
  prtdev& Device() { return Pdev().GetDevice(); }
  SURFOBJ* Surface() { return Dc().device().surface(); }

  // What has been spooled since the last call, Readable.
  static std::string TakeStream() { return Readable(standin::TakeSpooledBytes()); }
  // The field records in a readable stream's labels, without the commands around them.
  static Lines Records(std::string_view stream);

 private:
  OString DriverName();

  standin::DriverModule driver_{
      standin::DriverModule::Exports{DllInitialize, DrvQueryDriverInfo, DrvEnableDriver}};
  std::optional<standin::Devmode> devmode_;
  std::unique_ptr<standin::PrinterDC> dc_;
};

}  // namespace kestrun
