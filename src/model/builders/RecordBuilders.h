#pragma once

#include "model/database/PrinterModelData.h"

namespace kestrun {

// Each of these reads one record from the model database and the queue's settings, and leaves
// `data` on a section of its own choice. All but the first need the main record to be loaded.

// With null for `settings`, each of the queue's adjustments takes its default.
ModelRecord BuildModelRecord(PrinterModelData& data, const PrinterRegistry* settings);
DriverInfo BuildDriverInfo(PrinterModelData& data);
ManufacturerInfo BuildManufacturerInfo(const PrinterModelData& data);
CapabilitiesData BuildCapabilities(PrinterModelData& data, const PrinterModel& model);
ClockCapabilities BuildClockCapabilities(const PrinterModel& model);
TemplateCapabilities BuildTemplateCapabilities(PrinterModelData& data);
RFIDCapabilities BuildRFIDCapabilities(PrinterModelData& data);
MagStripeCapabilities BuildMagStripeCapabilities(PrinterModelData& data);

// Puts the user's own figures, and those of a printhead that can be changed, in place of the
// model's. `available_x` are the horizontal resolutions that the printer can be switched to.
void ApplyPrinterSettings(ModelRecord& record, const PrinterRegistry* settings,
                          const OStringArray& available_x);

}  // namespace kestrun
