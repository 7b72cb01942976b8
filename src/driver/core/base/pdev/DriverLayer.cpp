/*
 * Takes ownership of the model and the device; the setters and the destructor are defined here,
 * where both types are complete, since the header only declares them.
 */
#include "driver/core/base/pdev/DriverLayer.h"

#include <utility>

#include "driver/core/base/prtdev.h"
#include "settings/printer/PrinterEventLog.h"

namespace kestrun {

DriverLayer::DriverLayer() : event_log_(PrinterEventLog::CreateShared()) {}

DriverLayer::~DriverLayer() = default;

void DriverLayer::SetModel(std::unique_ptr<PrinterModel> model) { model_ = std::move(model); }

void DriverLayer::SetDevice(std::unique_ptr<prtdev> device) { device_ = std::move(device); }

}  // namespace kestrun
