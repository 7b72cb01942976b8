// The driver, linked in, with each of its entry points an AllocationScope.
#pragma once

#include "standin/gdi/printing/DriverModule.h"

namespace kestrun {

standin::DriverModule::Exports ArmedExports();

}  // namespace kestrun
