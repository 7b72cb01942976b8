#pragma once

#include <iosfwd>

#include "tools/labelprint/Job.h"

namespace labelprint {

// Sets up the job's queue on the stand-in and plays its statements through a driver. What the
// driver spools goes to `output`; answers, failed calls and logged errors go to `messages`.
// False when a document, page or PDEV call failed or the driver logged an error; the rest of the
// job has run all the same.
bool PlayJob(const Job& job, const standin::DriverModule& driver, std::ostream& output,
             std::ostream& messages);

}  // namespace labelprint
