#pragma once

#include <memory>
#include <string>

#include "driver/core/base/pdev/DriverLayer_Windows.h"
#include "tests/driver/core/base/support/Printers.h"
#include "tests/driver/core/base/support/RecordingDevice.h"
#include "tests/model/support/ModelTest.h"

namespace kestrun {

// A device on a PDEV of the default queue. Choose the model, write the settings and change
// `devmode_` first; then Device() attaches a RecordingDevice, or the device of MakeDevice.
class DeviceTest : public ModelTest {
 protected:
  virtual std::unique_ptr<prtdev> MakeDevice(PrinterModel& model);

  // The present PDEV, which is made on first use.
  DriverLayer_Windows& Pdev();
  template <typename Kind = RecordingDevice>
  Kind& Device() {
    return dynamic_cast<Kind&>(Pdev().GetDevice());
  }
  // Deletes it, so that the next one sees the DEVMODE, the model and the settings as they are then.
  void ClosePdev() { pdev_.reset(); }
  // Moves the job to a new PDEV for `devmode_` and deletes the old one, as ResetDC does.
  void ResetPdev();

  // In tenths of a millimetre.
  void SetPaper(int16_t width, int16_t length);
  // The margins before and after what is printed are in micrometres.
  void UseVariableLengthStock(uint32_t top_margin, uint32_t bottom_margin);

  // Ends the page as GDI's call does, without any page bitmap.
  void FinishPage();
  // What has been written since the last call, with what still waited in the stream.
  std::string TakeOutput();

  standin::Devmode devmode_;

 private:
  std::unique_ptr<DriverLayer_Windows> OpenPdev();

  std::unique_ptr<DriverLayer_Windows> pdev_;
};

}  // namespace kestrun
