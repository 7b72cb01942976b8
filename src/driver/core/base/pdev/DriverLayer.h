#pragma once

#include <memory>

#include "fonts/FontManager.h"
#include "foundation/containers/SharedPtr.h"

namespace kestrun {

class PrinterEventLog;
class PrinterModel;
class prtdev;

// The lowest layer of a PDEV: the owner of a device context's model, device and fonts.
class DriverLayer {
 public:
  DriverLayer();
  DriverLayer(const DriverLayer&) = delete;
  DriverLayer& operator=(const DriverLayer&) = delete;
  virtual ~DriverLayer();

  // Each is set once, the model first, before it is asked for.
  void SetModel(std::unique_ptr<PrinterModel> model);
  void SetDevice(std::unique_ptr<prtdev> device);
  PrinterModel& GetModel() const { return *model_; }
  prtdev& GetDevice() const { return *device_; }

  FontManager& GetFontManager() { return fonts_; }
  const StdKestrun::shared_ptr<PrinterEventLog>& GetEventLog() const { return event_log_; }

 private:
  // Each of these refers to those before it.
  StdKestrun::shared_ptr<PrinterEventLog> event_log_;
  FontManager fonts_;
  std::unique_ptr<PrinterModel> model_;
  std::unique_ptr<prtdev> device_;
};

}  // namespace kestrun
